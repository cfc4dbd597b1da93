#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace zt {

// Names from data files, saves and config use "\" and any letter case. Resolve() turns "\" into "/",
// matches each component that exists without regard to case, and keeps the rest as written (so a file
// about to be created resolves too). Absolute paths, drive letters and ".." components are refused:
// nullopt, which callers treat as a missing file. Nothing from data can reach outside base.
class Paths {
public:
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& base,
                                                        std::string_view relative);

    // Resolve() or, when refused, a path that does not exist (so opening it fails as a missing file).
    static std::filesystem::path ResolveOrMissing(const std::filesystem::path& base,
                                                  std::string_view relative);

    // The folder of the running executable.
    static std::filesystem::path ExecutableDir();
};

} // namespace zt
