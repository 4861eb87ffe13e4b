#pragma once
// The local date and time, and the two forms the program keeps them in: the OLE Automation
// date of its game logs and the "dd.mm.yy hh:nn:ss" text of its reports.

#include <optional>
#include <string>

struct LocalDateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalDateTime Now() = 0;
};

// Days since 30 December 1899 00:00, the time of day as the fraction.
double ToOleDate(const LocalDateTime& t);
// The calendar date and time of an OLE date, rounded to the millisecond; nullopt when the value
// is not finite or lies outside the years 100 to 9999. Before 30 December 1899 the fraction
// still counts forward from the start of the day (-1.25 is 29 December 1899, 06:00).
std::optional<LocalDateTime> FromOleDate(double oleDate);
// Day, month, two-digit year, hours, minutes, seconds: "17.12.26 06:05:09", the time's parts
// joined by timeSeparator.
std::string FormatShortDateTime(const LocalDateTime& t, char timeSeparator);

// The machine's local time through the C library; the default clock.
class SystemClock : public Clock {
  public:
    LocalDateTime Now() override;
};
