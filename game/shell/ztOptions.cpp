#include "game/shell/ztOptions.h"

#include "game/shell/Resources.h"
#include "game/shell/ztMain.h"

namespace zt {

namespace {

struct OptionsButton {
    std::string_view key;
    std::string_view picture;
    int32_t x, y, width, height, flashTime;
};

constexpr OptionsButton OptionsButtons[] = {
    {"op1", "op1", 293, 247, 243, 23, 0},    {"op2", "op2", 293, 274, 243, 23, 0},
    {"op3", "op3", 293, 301, 243, 23, 0},    {"op4", "op4", 293, 328, 163, 23, 0},
    {"op5", "op5", 293, 355, 163, 23, 0},    {"op6", "op6", 293, 382, 163, 23, 0},
    {"op7", "op7", 293, 409, 163, 23, 0},    {"op8", "op8", 293, 436, 163, 23, 0},
    {"op9", "op9", 293, 463, 243, 23, 0},    {"op10", "op10", 293, 490, 243, 23, 0},
    {"op11", "op11", 293, 517, 243, 23, 0},  {"ar4_l", "opa_l", 460, 328, 24, 23, 3},
    {"ar4_r", "opa_r", 512, 328, 24, 23, 3}, {"ar5_l", "opa_l", 460, 355, 24, 23, 3},
    {"ar5_r", "opa_r", 512, 355, 24, 23, 3}, {"ar6_l", "opa_l", 460, 382, 24, 23, 3},
    {"ar6_r", "opa_r", 512, 382, 24, 23, 3}, {"ar7_l", "opa_l", 460, 409, 24, 23, 3},
    {"ar7_r", "opa_r", 512, 409, 24, 23, 3}, {"ar8_l", "opa_l", 460, 436, 24, 23, 3},
    {"ar8_r", "opa_r", 512, 436, 24, 23, 3},
};

} // namespace

TOptions::TOptions(TfmMain& form) : form_(form) {
    form_.Guarded([&] {
        LoadImage(form_.DXImageListMain, form_.File(form_.GraphicsDir + "options.img"), "options", 0x0000FF);
    });
    CreateButtons();
}

void TOptions::CreateButtons() {
    for (const OptionsButton& b : OptionsButtons) {
        Buttons.Add(std::string(b.key), form_.Canvas(), form_.DXImageListMain, std::string(b.picture), b.x,
                    b.y, b.width, b.height, b.flashTime, 255);
    }
}

// Palettes mean nothing on a true-colour display.
void TOptions::Activate() {}

void TOptions::Draw() {}

} // namespace zt
