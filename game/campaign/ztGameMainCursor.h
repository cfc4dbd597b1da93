#pragma once

// The lists of the campaign windows (fleet screen, combat set-up, logistics, database, trade): a window
// of rows 0..LastRow over the items, where item i shows on row i + Scroll. Each frame, before drawing,
// the window follows its cursor by at most one row.

#include <algorithm>
#include <cstdint>

namespace zt {

struct TCursorList {
    int32_t Count = 0;
    int32_t Cursor = 0;
    int32_t LastRow = 0;

    // Scroll one row toward the cursor when its row is outside the window.
    void Follow(int32_t& Scroll) const {
        if (int64_t{Cursor} + Scroll > LastRow) {
            --Scroll;
        } else if (int64_t{Cursor} + Scroll < 0) {
            ++Scroll;
        }
    }
    // Whether the cursor names an item.
    bool HasCursor() const { return Cursor >= 0 && Cursor < Count; }
    // The cursor's row (possibly outside the window while it catches up).
    int32_t CursorRow(int32_t Scroll) const { return Cursor + Scroll; }
    // Fn(index, row) for each item whose row is inside the window, in order.
    template <typename Fn> void ForEachRow(int32_t Scroll, Fn&& fn) const {
        const int64_t first = std::max<int64_t>(0, -int64_t{Scroll});
        const int64_t last = std::min<int64_t>(Count - int64_t{1}, int64_t{LastRow} - Scroll);
        for (int64_t i = first; i <= last; ++i) {
            fn(static_cast<int32_t>(i), static_cast<int32_t>(i + Scroll));
        }
    }
};

} // namespace zt
