#pragma once
// The windows are laid out in units of a 96-DPI display: positions, sizes, font heights and
// table column widths in the models (and what the game log keeps of them) are in those units.
// The views show them at the system's DPI and take what the system reports back in pixels.

inline constexpr int kLayoutDpi = 96;

// value * numerator / denominator, rounded half away from zero as Windows' MulDiv rounds.
int MulDivRounded(int value, int numerator, int denominator);

class DisplayScale {
  public:
    // A DPI of 0 or less (the system gave none) counts as the layout's own.
    explicit DisplayScale(int dpi = kLayoutDpi) : dpi_(dpi > 0 ? dpi : kLayoutDpi) {}
    int Dpi() const { return dpi_; }
    // Layout units to screen pixels.
    int ToScreen(int units) const { return MulDivRounded(units, dpi_, kLayoutDpi); }
    // Screen pixels to layout units.
    int ToUnits(int pixels) const { return MulDivRounded(pixels, kLayoutDpi, dpi_); }

  private:
    int dpi_;
};
