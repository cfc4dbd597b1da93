#pragma once

#include "platform/Geometry.h"
#include "platform/Surface.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zt {

class ICanvas;

// One named picture: an image, its key colour (the colour value drawn as transparent) and its frames.
// With a pattern size of 0 the picture is one frame covering the whole image; otherwise the image is a
// grid of pattern-size frames numbered row by row from the top-left one (whole frames only).
class Picture {
public:
    explicit Picture(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    const Surface& Image() const { return image_; }
    void SetImage(Surface image) { image_ = std::move(image); }

    int32_t TransparentColor() const { return transparentColor_; }
    uint32_t KeyPixel() const { return keyPixel_; }
    void SetTransparentColor(int32_t color);

    int PatternWidth() const { return patternWidth_; }
    int PatternHeight() const { return patternHeight_; }
    void SetPatternSize(int width, int height); // 0 (or less) for the whole image

    // One frame's size (the whole image when not cut into patterns), the number of frames, and where a
    // frame lies in the image (an empty rectangle for an index outside).
    int Width() const;
    int Height() const;
    int FrameCount() const;
    Rect FrameRect(int frame) const;

    // The drawing operations; see ICanvas for what each does.
    void Draw(ICanvas& canvas, int x, int y, int frame) const;
    void StretchDraw(ICanvas& canvas, Rect dest, int frame) const;
    void DrawRotate(ICanvas& canvas, int x, int y, int width, int height, int frame, double centerX,
                    double centerY, int angle) const;
    void DrawAdd(ICanvas& canvas, Rect dest, int frame, int alpha) const;
    void DrawRotateAdd(ICanvas& canvas, int x, int y, int width, int height, int frame, double centerX,
                       double centerY, int angle, int alpha) const;

private:
    std::string name_;
    Surface image_;
    int32_t transparentColor_ = 0;
    uint32_t keyPixel_ = 0;
    int patternWidth_ = 0;
    int patternHeight_ = 0;
};

// Named pictures in the order added. Names are found without regard to (ASCII) case through a hash of
// the names; when several pictures share a name the first one is found.
class PictureList {
public:
    PictureList() = default;
    PictureList(const PictureList&) = delete;
    PictureList& operator=(const PictureList&) = delete;

    size_t Count() const { return items_.size(); }
    Picture& operator[](size_t index) { return *items_[index]; }
    const Picture& operator[](size_t index) const { return *items_[index]; }

    // The index of the first picture called name, or -1.
    int IndexOf(std::string_view name) const;
    // The first picture called name; raises zt::Error("Image '<name>' not found") when there is none.
    Picture& Find(std::string_view name);
    const Picture& Find(std::string_view name) const;

    // A new, empty picture at the end (even when the name is already in the list): key colour black,
    // one frame.
    Picture& Add(std::string name);
    // The first picture called name, or a new one at the end.
    Picture& FindOrAdd(std::string_view name);

    // Reads a Windows bitmap into the picture called name (reused, else added) with the given key colour.
    // Errors (see Bitmap) leave the list as it was.
    Picture& LoadFromFile(const std::filesystem::path& file, std::string_view name, int32_t transparentColor);

    void Clear();

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const;
    };
    struct NameEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::vector<std::unique_ptr<Picture>> items_;
    std::unordered_map<std::string, size_t, NameHash, NameEqual> firstIndex_;
};

} // namespace zt
