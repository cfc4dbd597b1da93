#pragma once

// The keyed object list the battle and the campaign keep their objects in: (key, owned object) pairs in
// the order added. A key may occur more than once; looking one up ignores letter case and finds the
// first entry. Indexes are positions: deleting an entry moves every later one down by one, and a
// position outside the list raises "List index out of bounds (%d)".

#include "common/Error.h"
#include "common/Text.h"

#include <cstddef>
#include <cstdint>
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
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    bool Empty() const { return items_.empty(); }

    // Appends the object under key and gives its index; references to the others stay valid.
    int32_t Add(std::string key, std::unique_ptr<T> object) {
        items_.push_back({std::move(key), std::move(object)});
        return Count() - 1;
    }
    // Appends a new object under key and gives it.
    T& Add(std::string key) {
        items_.push_back({std::move(key), std::make_unique<T>()});
        return *items_.back().object;
    }

    const std::string& Key(int32_t index) const { return items_[Checked(index)].key; }
    T& Object(int32_t index) const { return *items_[Checked(index)].object; }
    T& operator[](int32_t index) const { return Object(index); }

    // The first entry whose key matches without regard to case, or -1.
    int32_t IndexOf(std::string_view key) const {
        for (size_t i = 0; i < items_.size(); ++i) {
            if (SameText(items_[i].key, key)) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }
    bool Contains(std::string_view key) const { return IndexOf(key) >= 0; }
    // The first match's object; ByKey raises for a missing key, Find gives null.
    T& ByKey(std::string_view key) const { return Object(IndexOf(key)); }
    T* Find(std::string_view key) const {
        const int32_t index = IndexOf(key);
        return index < 0 ? nullptr : items_[static_cast<size_t>(index)].object.get();
    }

    // The index of this very object, or -1.
    int32_t IndexOf(const T& object) const {
        for (size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].object.get() == &object) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }

    // Frees the entry's object.
    void Delete(int32_t index) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(Checked(index))); }
    // Deletes every entry the test holds for, keeping the others in order.
    template <typename Pred> void DeleteIf(Pred pred) {
        std::erase_if(items_, [&](const Entry& e) { return pred(*e.object); });
    }
    void Clear() { items_.clear(); }

private:
    struct Entry {
        std::string key;
        std::unique_ptr<T> object;
    };
    std::vector<Entry> items_;

    size_t Checked(int32_t index) const {
        if (index < 0 || index >= Count()) {
            ListIndexError(index);
        }
        return static_cast<size_t>(index);
    }
};

} // namespace zt
