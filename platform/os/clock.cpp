/*
 * Converts between calendar dates and OLE Automation dates by counting days from 1 January 1970 in
 * integer arithmetic, formats the short report text and reads the local clock. ToOleDate and
 * FromOleDate both shift by the day count of 30 December 1899, so a LocalDateTime at that date and
 * midnight, its default, maps to 0.0.
 */
#include "platform/os/clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// Days from 1 January 1970 to the given civil date (proleptic Gregorian).
long long DaysFromCivil(int y, int m, int d) {
    // The year is taken to start in March, so a leap day falls at its end; for 1 January 1970 this
    // gives y 1969, day of year 306 and a final result of 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The civil date of a day count from 1 January 1970 (proleptic Gregorian).
void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    // Floors toward minus infinity so days before 0000-03-01 fall in the right 400-year era.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yoe + era * 400 + (m <= 2));
}

}  // namespace

double ToOleDate(const LocalDateTime& t) {
    const long long days = DaysFromCivil(t.year, t.month, t.day) - DaysFromCivil(1899, 12, 30);
    const double ms = ((t.hour * 60.0 + t.minute) * 60.0 + t.second) * 1000.0 + t.millisecond;
    return double(days) + ms / 86400000.0;
}

std::optional<LocalDateTime> FromOleDate(double oleDate) {
    // Years 100 to 9999 lie well inside this span; anything outside it is refused before any
    // conversion to an integer could overflow.
    if (!std::isfinite(oleDate) || oleDate < -700000.0 || oleDate > 3000000.0) return std::nullopt;
    long long days = static_cast<long long>(std::trunc(oleDate));
    long long ms =
        static_cast<long long>(std::nearbyint(std::fabs(oleDate - double(days)) * 86400000.0));
    // Rounding can reach a whole day: 2.9999999999 rounds to 86400000 ms and becomes day 3,
    // 00:00:00.000.
    if (ms >= 86400000) {
        ms -= 86400000;
        days += oleDate < 0 ? -1 : 1;
    }
    LocalDateTime t;
    CivilFromDays(days + DaysFromCivil(1899, 12, 30), t.year, t.month, t.day);
    if (t.year < 100 || t.year > 9999) return std::nullopt;
    t.hour = int(ms / 3600000);
    t.minute = int(ms / 60000 % 60);
    t.second = int(ms / 1000 % 60);
    t.millisecond = int(ms % 1000);
    return t;
}

std::string FormatShortDateTime(const LocalDateTime& t, char timeSeparator) {
    char text[32];
    // Each part is cut to two digits; the year term stays 0 to 99 even for a negative year.
    std::snprintf(text, sizeof text, "%02d.%02d.%02d %02d%c%02d%c%02d", t.day % 100, t.month % 100,
                  ((t.year % 100) + 100) % 100, t.hour % 100, timeSeparator, t.minute % 100,
                  timeSeparator, t.second % 100);
    return text;
}

LocalDateTime SystemClock::Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    // time_t holds whole seconds, so the milliseconds come from the same clock reading.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        now.time_since_epoch()) % 1000;
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     int(ms.count())};
}
