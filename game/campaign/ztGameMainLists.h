#pragma once

// The campaign's two kinds of list. The keyed list is the game's own (game/core/KeyedList.h): keys may
// repeat (flights share the location list, a new group can repeat a key). A string list holds texts in order;
// as a name=value list its lines are a name, "=" and a value. A missing key or an index outside the list
// raises "List index out of bounds (%d)".

#include "common/Error.h"
#include "common/Text.h"
#include "game/core/KeyedList.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zt {

class TStringList {
public:
    int Count() const { return static_cast<int>(lines_.size()); }
    bool Empty() const { return lines_.empty(); }
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    void Delete(int index);
    void Clear() { lines_.clear(); }
    const std::string& operator[](int index) const;
    std::string& operator[](int index);

    // The first line equal to text without regard to case, or -1.
    int IndexOf(std::string_view text) const;

    // As a name=value list: the part of line index before its first "=" (the whole line without one),
    // the part after it, and the value of the first line whose name matches without regard to case
    // (empty when none does).
    std::string_view Name(int index) const;
    std::string_view ValueFromIndex(int index) const;
    int IndexOfName(std::string_view name) const;
    std::string Value(std::string_view name) const;

    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

private:
    std::vector<std::string> lines_;
};

} // namespace zt
