#include "platform/PictureList.h"
#include "common/Text.h"

#include "common/Error.h"
#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/ICanvas.h"

#include <algorithm>

namespace zt {

namespace {} // namespace

void Picture::SetTransparentColor(int32_t color) {
    transparentColor_ = color;
    keyPixel_ = ColorToPixel(color);
}

void Picture::SetPatternSize(int width, int height) {
    patternWidth_ = std::max(width, 0);
    patternHeight_ = std::max(height, 0);
}

int Picture::Width() const {
    return patternWidth_ > 0 ? patternWidth_ : image_.Width();
}

int Picture::Height() const {
    return patternHeight_ > 0 ? patternHeight_ : image_.Height();
}

int Picture::FrameCount() const {
    if (Width() == 0 || Height() == 0) {
        return 0;
    }
    return (image_.Width() / Width()) * (image_.Height() / Height());
}

Rect Picture::FrameRect(int frame) const {
    if (frame < 0 || frame >= FrameCount()) {
        return {};
    }
    const int columns = image_.Width() / Width();
    const int left = (frame % columns) * Width();
    const int top = (frame / columns) * Height();
    return {left, top, left + Width(), top + Height()};
}

void Picture::Draw(ICanvas& canvas, int x, int y, int frame) const {
    canvas.DrawPicture(*this, frame, x, y);
}

void Picture::StretchDraw(ICanvas& canvas, Rect dest, int frame) const {
    canvas.StretchDrawPicture(*this, frame, dest);
}

void Picture::DrawRotate(ICanvas& canvas, int x, int y, int width, int height, int frame, double centerX,
                         double centerY, int angle) const {
    canvas.DrawPictureRotated(*this, frame, x, y, width, height, centerX, centerY, angle);
}

void Picture::DrawAdd(ICanvas& canvas, Rect dest, int frame, int alpha) const {
    canvas.DrawPictureAdd(*this, frame, dest, alpha);
}

void Picture::DrawRotateAdd(ICanvas& canvas, int x, int y, int width, int height, int frame, double centerX,
                            double centerY, int angle, int alpha) const {
    canvas.DrawPictureRotatedAdd(*this, frame, x, y, width, height, centerX, centerY, angle, alpha);
}

size_t PictureList::NameHash::operator()(std::string_view name) const {
    uint64_t hash = 14695981039346656037ULL; // FNV-1a over the lower-case bytes
    for (char c : name) {
        hash = (hash ^ static_cast<unsigned char>(LowerAscii(c))) * 1099511628211ULL;
    }
    return static_cast<size_t>(hash);
}

bool PictureList::NameEqual::operator()(std::string_view a, std::string_view b) const {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

int PictureList::IndexOf(std::string_view name) const {
    const auto found = firstIndex_.find(name);
    return found == firstIndex_.end() ? -1 : static_cast<int>(found->second);
}

Picture& PictureList::Find(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) {
        throw Error(FormatMessage("Image '%s' not found", name));
    }
    return *items_[static_cast<size_t>(index)];
}

const Picture& PictureList::Find(std::string_view name) const {
    return const_cast<PictureList&>(*this).Find(name);
}

Picture& PictureList::Add(std::string name) {
    firstIndex_.try_emplace(name, items_.size());
    return *items_.emplace_back(std::make_unique<Picture>(std::move(name)));
}

Picture& PictureList::FindOrAdd(std::string_view name) {
    const int index = IndexOf(name);
    return index >= 0 ? *items_[static_cast<size_t>(index)] : Add(std::string(name));
}

Picture& PictureList::LoadFromFile(const std::filesystem::path& file, std::string_view name,
                                   int32_t transparentColor) {
    Surface image = Bitmap::Load(file); // before the list changes, so a bad file leaves it as it was
    Picture& picture = FindOrAdd(name);
    picture.SetImage(std::move(image));
    picture.SetPatternSize(0, 0);
    picture.SetTransparentColor(transparentColor);
    return picture;
}

void PictureList::Clear() {
    items_.clear();
    firstIndex_.clear();
}

} // namespace zt
