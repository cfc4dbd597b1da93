#include "game/campaign/ztGameMainLists.h"

namespace zt {

namespace {

std::size_t Checked(int index, std::size_t count) {
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        ListIndexError(index);
    }
    return static_cast<std::size_t>(index);
}

} // namespace

void TStringList::Delete(int index) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(Checked(index, lines_.size())));
}

const std::string& TStringList::operator[](int index) const {
    return lines_[Checked(index, lines_.size())];
}

std::string& TStringList::operator[](int index) {
    return lines_[Checked(index, lines_.size())];
}

int TStringList::IndexOf(std::string_view text) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (SameText(lines_[i], text)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string_view TStringList::Name(int index) const {
    const std::string_view line = (*this)[index];
    return line.substr(0, line.find('='));
}

std::string_view TStringList::ValueFromIndex(int index) const {
    const std::string_view line = (*this)[index];
    const auto equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
}

int TStringList::IndexOfName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        if (SameText(Name(i), name)) {
            return i;
        }
    }
    return -1;
}

std::string TStringList::Value(std::string_view name) const {
    const int index = IndexOfName(name);
    return index < 0 ? std::string() : std::string(ValueFromIndex(index));
}

} // namespace zt
