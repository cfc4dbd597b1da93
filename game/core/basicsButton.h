#pragma once

// The game's own drawn button, and the button list every screen object keeps: buttons keyed by name
// (without regard to case, first match, in the order added), looked up by index, by name and by point.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

class ICanvas;
class PictureList;

class TButton {
public:
    TButton(ICanvas& Surface, const PictureList& ImageList, std::string ImageName, int32_t X, int32_t Y,
            int32_t Width, int32_t Height, int32_t FlashTime, uint8_t Page);

    int32_t X;
    int32_t Y;
    int32_t Width;
    int32_t Height;
    std::string ImageName;
    int32_t Alpha = 0;
    ICanvas* Surface;
    const PictureList* ImageList;
    int32_t Flash = 0;
    int32_t FlashTime;
    uint8_t Page;

    // One frame: the flash counts down, then the picture is drawn centred in the box at its size,
    // added onto the background when dimmed.
    void Draw();
    // Strictly inside the box (a point on the border is outside).
    bool Contains(int X, int Y) const;
};

// One row of a screen's button table: key, picture name (empty: the key), box and flash time.
struct TButtonSpec {
    std::string_view key;
    std::string_view picture;
    int32_t x, y, width, height, flashTime;
};

class TButtonList {
public:
    // Adds a button under key with the screen's canvas and picture list and page 0, as every shell
    // screen does, and sets its intensity.
    TButton& Add(std::string key, ICanvas& surface, const PictureList& imageList, std::string imageName,
                 int32_t x, int32_t y, int32_t width, int32_t height, int32_t flashTime, int32_t alpha,
                 uint8_t page = 0);

    // A screen's whole table, in its order (which is also the hit-test order), all at one intensity.
    void AddAll(std::span<const TButtonSpec> table, ICanvas& surface, const PictureList& imageList,
                int32_t alpha);

    int Count() const { return static_cast<int>(items_.size()); }
    // The position of the first button whose key is name, or -1.
    int IndexOf(std::string_view name) const;
    const std::string& Key(int index) const;
    // Raises "List index out of bounds (%d)" for an index outside the list.
    TButton& Button(int index) const;
    TButton& ButtonByName(std::string_view name) const { return Button(IndexOf(name)); }

    // The key of the first button, in list order, that holds the point strictly, is not flashing and
    // passes the screen's extra condition; empty when none.
    using Condition = std::function<bool(const TButton&)>;
    std::string HitTest(int X, int Y, const Condition& extra = {}) const;

private:
    struct Item {
        std::string key;
        std::unique_ptr<TButton> button;
    };
    std::vector<Item> items_;
};

} // namespace zt
