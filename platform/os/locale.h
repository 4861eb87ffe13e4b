#pragma once
// The user's regional settings as the program's texts follow them.

class Locale {
  public:
    virtual ~Locale() = default;
    // The decimal separator of the user's number format, as one ANSI character.
    virtual char DecimalSeparator() = 0;
};

// A decimal point; the default where no user settings are known.
class PointLocale : public Locale {
  public:
    char DecimalSeparator() override { return '.'; }
};
