#include "game/core/GameParts.h"

#include "game/core/GameFolder.h"
#include "platform/ErrorReporter.h"

namespace zt {

std::filesystem::path TGameParts::File(std::string_view relative) const {
    return Folder.File(relative);
}

bool TGameParts::Guarded(const std::function<void()>& fn) const {
    return Errors.Run(fn);
}

} // namespace zt
