#pragma once
// The user's regional settings through GetLocaleInfoW.

#include "platform/os/locale.h"

class Win32Locale : public Locale {
  public:
    char DecimalSeparator() override;
};
