#include "game/core/NameArrays.h"

#include <cstddef>

namespace zt {

namespace {

template <size_t N> std::string_view NameAt(const std::array<std::string_view, N>& names, int index) {
    return index >= 0 && static_cast<size_t>(index) < N ? names[static_cast<size_t>(index)]
                                                        : std::string_view{};
}

} // namespace

std::string_view StarColorName(int index) {
    return NameAt(StarColorNames, index);
}
std::string_view StarSizeName(int index) {
    return NameAt(StarSizeNames, index);
}
std::string_view AtmosphereName(int index) {
    return NameAt(AtmosphereNames, index);
}

} // namespace zt
