#include "game/shell/selector.h"

#include "game/shell/Resources.h"
#include "game/shell/ztMain.h"

namespace zt {

namespace {

struct SelectorButton {
    std::string_view key;
    int32_t x, y, width, height;
};

constexpr SelectorButton SelectorButtons[] = {
    {"canc_but", 290, 413, 73, 18},
    {"cont_but", 454, 413, 73, 18},
    {"scroll_up", 290, 218, 236, 12},
    {"scroll_down", 290, 399, 236, 12},
};

} // namespace

TSelector::TSelector(TfmMain& form) : form_(form) {
    form_.Guarded([&] {
        LoadImage(form_.DXImageListMain, form_.File(form_.GraphicsDir + "selector.img"), "selector",
                  0x0000FF);
    });
    CreateButtons();
}

void TSelector::CreateButtons() {
    for (const SelectorButton& b : SelectorButtons) {
        Buttons.Add(std::string(b.key), form_.Canvas(), form_.DXImageListMain, std::string(b.key), b.x, b.y,
                    b.width, b.height, 3, 255);
    }
}

// Palettes mean nothing on a true-colour display.
void TSelector::Activate() {}

void TSelector::Draw() {}

} // namespace zt
