#pragma once
// Dates, times and decimal numbers as the user's regional settings write them.

#include <string>

#include "platform/os/clock.h"

class LocaleTexts {
  public:
    virtual ~LocaleTexts() = default;
    // The date in the system's short date format (UTF-8).
    virtual std::string ShortDate(const LocalDateTime& t) = 0;
    // The time of day in the system's long time format (UTF-8).
    virtual std::string LongTime(const LocalDateTime& t) = 0;
    // The decimal separator of the user's number format, one ANSI character; a point where no
    // user settings are known.
    virtual char DecimalSeparator() { return '.'; }
    // The time separator of the user's time format, one ANSI character; a colon where no user
    // settings are known.
    virtual char TimeSeparator() { return ':'; }
};

// An OLE date as the system shows it: the short date, a blank and the long time, or the date
// alone when the time of day is exactly midnight. A value that is not finite or lies outside
// the years 100 to 9999 has no text: "".
std::string DateTimeText(double oleDate);
