#pragma once

// Dates as the campaign files write them, "21;05;2309;": day, month and year, each closed by ";".
// Our own calendar: day 0 is 30 December 1899, proleptic Gregorian, years 1 to 9999.

#include "game/campaign/ztGameMainModel.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zt {

// Raises "'%s' is not a valid integer value" for anything but a whole number (decimal, or hexadecimal
// after "$" or "0x").
int32_t StrToInt(std::string_view Text);

// Raises "'%s' is not a valid date" for a day, month and year that form no date of years 1 to 9999.
TDateTime EncodeDate(int32_t Year, int32_t Month, int32_t Day);
void DecodeDate(TDateTime Date, int32_t& Year, int32_t& Month, int32_t& Day);

// The three fields cut off with ExtractToken and converted strictly; the day at 00:00.
TDateTime ParseDate(std::string Text);
// The whole day of Date written back: "21;5;2309;" (no leading zeros, no time of day).
std::string DateText(TDateTime Date);

} // namespace zt
