#include "game/core/basicsButton.h"

#include "common/Error.h"
#include "common/Text.h"
#include "game/core/basics.h"

namespace zt {

TButton::TButton(ICanvas& Surface, const PictureList& ImageList, std::string ImageName, int32_t X, int32_t Y,
                 int32_t Width, int32_t Height, int32_t FlashTime, uint8_t Page)
    : X(X), Y(Y), Width(Width), Height(Height), ImageName(std::move(ImageName)), Surface(&Surface),
      ImageList(&ImageList), FlashTime(FlashTime), Page(Page) {}

void TButton::Draw() {
    if (Flash > 0) {
        Alpha = Flash == 1 ? 255 : 100;
        --Flash;
    }
    if (!ImageName.empty()) {
        DrawImage(*Surface, *ImageList, ImageName, X + Width / 2, Y + Height / 2, Width, Height, 0, Alpha);
    }
}

bool TButton::Contains(int x, int y) const {
    return Between(x, X, static_cast<double>(X) + Width) && Between(y, Y, static_cast<double>(Y) + Height);
}

TButton& TButtonList::Add(std::string key, ICanvas& surface, const PictureList& imageList,
                          std::string imageName, int32_t x, int32_t y, int32_t width, int32_t height,
                          int32_t flashTime, int32_t alpha, uint8_t page) {
    auto button = std::make_unique<TButton>(surface, imageList, std::move(imageName), x, y, width, height,
                                            flashTime, page);
    button->Alpha = alpha;
    items_.push_back({std::move(key), std::move(button)});
    return *items_.back().button;
}

void TButtonList::AddAll(std::span<const TButtonSpec> table, ICanvas& surface, const PictureList& imageList,
                         int32_t alpha) {
    for (const TButtonSpec& b : table) {
        const std::string_view picture = b.picture.empty() ? b.key : b.picture;
        Add(std::string(b.key), surface, imageList, std::string(picture), b.x, b.y, b.width, b.height,
            b.flashTime, alpha);
    }
}

int TButtonList::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (SameText(items_[i].key, name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const std::string& TButtonList::Key(int index) const {
    if (index < 0 || index >= Count()) {
        throw Error(FormatMessage("List index out of bounds (%s)", std::to_string(index)));
    }
    return items_[static_cast<size_t>(index)].key;
}

TButton& TButtonList::Button(int index) const {
    if (index < 0 || index >= Count()) {
        throw Error(FormatMessage("List index out of bounds (%s)", std::to_string(index)));
    }
    return *items_[static_cast<size_t>(index)].button;
}

std::string TButtonList::HitTest(int X, int Y, const Condition& extra) const {
    for (const Item& item : items_) {
        const TButton& button = *item.button;
        if (button.Contains(X, Y) && button.Flash == 0 && (!extra || extra(button))) {
            return item.key;
        }
    }
    return {};
}

} // namespace zt
