#pragma once

// The battle fixture with a recording canvas that measures text with the game folder's fonts, and ways
// to pick out what the view drew.

#include "platform/RecordingCanvas.h"
#include "platform/TextEngine.h"
#include "tests/combat/BattleFixture.h"

#include <string>
#include <string_view>
#include <vector>

namespace zt::test {

class ViewFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        f.Canvas = RecordingCanvas(&text);
    }

    // The calls whose operation contains op and, when name is given, whose picture or text is name.
    std::vector<const CanvasCall*> Calls(std::string_view op, std::string_view name = {}) const {
        std::vector<const CanvasCall*> out;
        for (const CanvasCall& call : f.Canvas.Calls()) {
            if (call.op.find(op) != std::string::npos && (name.empty() || call.text == name)) {
                out.push_back(&call);
            }
        }
        return out;
    }
    std::vector<const CanvasCall*> Pictures(std::string_view name = {}) const {
        return Calls("Picture", name);
    }
    // The position of the first call of op with that picture or text, or -1.
    int Place(std::string_view op, std::string_view name = {}) const {
        const auto& calls = f.Canvas.Calls();
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].op.find(op) != std::string::npos && (name.empty() || calls[i].text == name)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    int Width(const Font& font, std::string_view text) { return this->text.TextWidth(font, text); }

    TextEngine text{ZT_TEST_FONT_DIR};
};

} // namespace zt::test
