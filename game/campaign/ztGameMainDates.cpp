#include "game/campaign/ztGameMainDates.h"

#include "common/Error.h"
#include "common/IniFile.h"
#include "game/core/basics.h"

#include <cmath>

namespace zt {
namespace {

// Days from 1 March of year 0 counted the proleptic Gregorian way (H. Hinnant's civil-day algorithms).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

const int64_t kDayZero = DaysFromCivil(1899, 12, 30);

bool LeapYear(int32_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int32_t DaysInMonth(int32_t y, int32_t m) {
    static constexpr int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && LeapYear(y) ? 29 : days[m - 1];
}

} // namespace

int32_t StrToInt(std::string_view Text) {
    int32_t value = 0;
    if (!ParseIniInteger(Text, value)) {
        throw Error(FormatMessage("'%s' is not a valid integer value", Text));
    }
    return value;
}

TDateTime EncodeDate(int32_t Year, int32_t Month, int32_t Day) {
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 || Day > DaysInMonth(Year, Month)) {
        throw Error(FormatMessage("'%s' is not a valid date", std::to_string(Day) + ";" +
                                                                  std::to_string(Month) + ";" +
                                                                  std::to_string(Year) + ";"));
    }
    return static_cast<TDateTime>(DaysFromCivil(Year, Month, Day) - kDayZero);
}

void DecodeDate(TDateTime Date, int32_t& Year, int32_t& Month, int32_t& Day) {
    // The whole day; outside the calendar's years the nearest end of it.
    const double whole = std::floor(Date);
    const int64_t first = DaysFromCivil(1, 1, 1) - kDayZero;
    const int64_t last = DaysFromCivil(9999, 12, 31) - kDayZero;
    int64_t z = std::isnan(whole) ? 0 : static_cast<int64_t>(std::fmax(std::fmin(whole, last), first));
    z += kDayZero;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    Day = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
    Month = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    Year = static_cast<int32_t>(yoe + era * 400 + (Month <= 2 ? 1 : 0));
}

TDateTime ParseDate(std::string Text) {
    std::string day, month, year;
    ExtractToken(Text, ";", day);
    ExtractToken(Text, ";", month);
    ExtractToken(Text, ";", year);
    const int32_t d = StrToInt(day);
    const int32_t m = StrToInt(month);
    const int32_t y = StrToInt(year);
    return EncodeDate(y, m, d);
}

std::string DateText(TDateTime Date) {
    int32_t y = 0, m = 0, d = 0;
    DecodeDate(Date, y, m, d);
    return std::to_string(d) + ";" + std::to_string(m) + ";" + std::to_string(y) + ";";
}

} // namespace zt
