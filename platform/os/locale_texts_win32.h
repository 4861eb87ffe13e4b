#pragma once
// Date, time and decimal texts in the formats of the user's regional settings.

#include "platform/os/locale_texts.h"

class Win32LocaleTexts : public LocaleTexts {
  public:
    std::string ShortDate(const LocalDateTime& t) override;
    std::string LongTime(const LocalDateTime& t) override;
    char DecimalSeparator() override;
    char TimeSeparator() override;
};
