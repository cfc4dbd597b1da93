#include "platform/NullCanvas.h"

#include "platform/TextEngine.h"

namespace zt {

int NullCanvas::TextWidth(std::string_view text) {
    return text_ ? text_->TextWidth(font, text) : 0;
}

int NullCanvas::TextHeight(std::string_view) {
    return text_ ? text_->TextHeight(font) : 0;
}

} // namespace zt
