#pragma once

// Name arrays read by the campaign, indexed from 0.

#include <array>
#include <string_view>

namespace zt {

inline constexpr std::array<std::string_view, 6> StarColorNames = {"Yellow", "Orange", "Red",
                                                                   "White",  "Blue",   "Green"};
inline constexpr std::array<std::string_view, 3> StarSizeNames = {"dwarf", "giant", "supergiant"};
inline constexpr std::array<std::string_view, 3> AtmosphereNames = {"None", "Life S ", "Toxic"};

// The entries by index; an index outside an array gives an empty name (data files hold the indices).
std::string_view StarColorName(int index);
std::string_view StarSizeName(int index);
std::string_view AtmosphereName(int index);

} // namespace zt
