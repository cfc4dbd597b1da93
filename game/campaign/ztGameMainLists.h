#pragma once

// The campaign's two kinds of list. A keyed list holds (key, owned object) pairs in the order added;
// a key is found without regard to case, the first match winning, and keys may repeat (flights share
// the location list, a new group can repeat a key). A string list holds texts in order; as a name=value
// list its lines are a name, "=" and a value. A missing key or an index outside the list raises
// "List index out of bounds (%d)".

#include "common/Error.h"
#include "common/Text.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zt {

[[noreturn]] inline void ListIndexError(int index) {
    throw Error(FormatMessage("List index out of bounds (%s)", std::to_string(index)));
}

template <typename T> class TKeyedList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }

    // A new object appended under key; references to the others stay valid.
    T& Add(std::string key, std::unique_ptr<T> object = std::make_unique<T>()) {
        items_.push_back({std::move(key), std::move(object)});
        return *items_.back().object;
    }

    int IndexOf(std::string_view key) const {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (SameText(items_[i].key, key)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    bool Contains(std::string_view key) const { return IndexOf(key) >= 0; }

    const std::string& Key(int index) const { return items_[Checked(index)].key; }
    T& Object(int index) const { return *items_[Checked(index)].object; }
    T& ByKey(std::string_view key) const { return Object(IndexOf(key)); }

    void Delete(int index) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(Checked(index))); }
    void Clear() { items_.clear(); }

private:
    struct Item {
        std::string key;
        std::unique_ptr<T> object;
    };
    std::vector<Item> items_;

    std::size_t Checked(int index) const {
        if (index < 0 || index >= Count()) {
            ListIndexError(index);
        }
        return static_cast<std::size_t>(index);
    }
};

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
