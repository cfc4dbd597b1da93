#pragma once

// The battle's keyed lists (objects, stars, trail dots): entries in insertion order, each a key and an
// object the list owns. A key may occur more than once; looking one up ignores letter case and finds
// the first entry. Indexes are positions: deleting an entry moves every later one down by one.

#include "common/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zt {

template <typename T> class TKeyedList {
public:
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    T& operator[](int32_t index) { return *items_[static_cast<size_t>(index)].object; }
    const T& operator[](int32_t index) const { return *items_[static_cast<size_t>(index)].object; }
    const std::string& Key(int32_t index) const { return items_[static_cast<size_t>(index)].key; }

    // The new entry's index.
    int32_t Add(std::string key, std::unique_ptr<T> object) {
        items_.push_back({std::move(key), std::move(object)});
        return Count() - 1;
    }

    // The first entry whose key matches without regard to case, or -1.
    int32_t IndexOf(std::string_view key) const {
        for (size_t i = 0; i < items_.size(); ++i) {
            const std::string& k = items_[i].key;
            if (k.size() == key.size() && SameText(k, key)) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }
    T* Find(std::string_view key) {
        const int32_t index = IndexOf(key);
        return index < 0 ? nullptr : &(*this)[index];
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
    void Delete(int32_t index) { items_.erase(items_.begin() + index); }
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
};

} // namespace zt
