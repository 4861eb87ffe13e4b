/*
 * Scales integers with rounding, for the conversions between layout units and pixels.
 */
#include "platform/ui/display_scale.h"

#include <cstdint>
#include <cstdlib>

int MulDivRounded(int value, int numerator, int denominator) {
    if (denominator == 0) return -1;  // as MulDiv answers
    const int64_t product = int64_t(value) * numerator;
    const int64_t half = std::llabs(int64_t(denominator)) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    // Half the divisor is added to the magnitude: 3 * 144 / 96 is 4.5, and (432 + 48) / 96 gives
    // 5, while -3 gives -5.
    const int64_t magnitude = (std::llabs(product) + half) / std::llabs(int64_t(denominator));
    return int(negative ? -magnitude : magnitude);
}
