/*
 * Checks DisplayScale, which turns layout units at 96 dpi into screen pixels and back, rounding
 * halves away from zero, and falls back to 96 for a dpi of zero or less.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/display_scale.h"

namespace {

// Pixels are units times dpi over 96: 798 at 120 dpi is 997.5, rounded to 998, and -3 at 144 dpi
// is -4.5, rounded to -5.
TEST(DisplayScale, ScalesOutAndInRoundingAsWindowsDoes) {
    const struct {
        int dpi;
        int units;
        int pixels;  // the units on screen
    } cases[] = {
        {96, 798, 798},   {96, 1, 1},       {96, 0, 0},       {120, 798, 998},  // 997.5 up
        {120, 11, 14},    {120, 21, 26},    {120, 3, 4},      {144, 798, 1197},
        {144, 568, 852},  {144, 11, 17},    {144, 21, 32},    {144, 1, 2},      // 1.5 up
        {144, 40, 60},    {192, 11, 22},    {192, 405, 810},  {144, -3, -5},    // away from 0
        {120, -2, -3},
    };
    for (const auto& c : cases) {
        const DisplayScale scale(c.dpi);
        EXPECT_EQ(scale.ToScreen(c.units), c.pixels) << c.dpi << " dpi, " << c.units;
    }
}

// The reverse divides by dpi: 997 pixels at 120 dpi is 797.6, giving 798, and 3 at 192 dpi is 1.5,
// giving 2.
TEST(DisplayScale, PixelsReadBackAsTheNearestUnits) {
    const struct {
        int dpi;
        int pixels;
        int units;
    } cases[] = {
        {96, 700, 700}, {144, 1197, 798}, {144, 1198, 799},  // 798.67
        {144, 1199, 799}, {144, 1, 1},    {120, 997, 798},   // 797.6
        {120, 5, 4},      {192, 3, 2},    {192, 1, 1},       // 0.5 up
        {144, -4, -3},
    };
    for (const auto& c : cases) {
        const DisplayScale scale(c.dpi);
        EXPECT_EQ(scale.ToUnits(c.pixels), c.units) << c.dpi << " dpi, " << c.pixels;
    }
}

// Units to pixels and back is exact at these densities, since each unit spans at least one pixel.
// Pixels to units and back can land one pixel off: 1198 at 144 dpi reads as 799 units, which show
// as 1199.
TEST(DisplayScale, BothDirectionsComeBackWithinOnePixel) {
    for (int dpi : {96, 120, 144, 192}) {
        const DisplayScale scale(dpi);
        for (int value = -50; value <= 2000; ++value) {
            EXPECT_EQ(scale.ToUnits(scale.ToScreen(value)), value) << dpi << " dpi";
            EXPECT_LE(std::abs(scale.ToScreen(scale.ToUnits(value)) - value), 1) << dpi << " dpi";
        }
    }
}

TEST(DisplayScale, NoDpiCountsAsTheLayoutsOwn) {
    for (int dpi : {0, -1}) {
        const DisplayScale scale(dpi);
        EXPECT_EQ(scale.Dpi(), 96);
        EXPECT_EQ(scale.ToScreen(123), 123);
    }
    // A zero divisor gives -1 instead of a quotient.
    EXPECT_EQ(MulDivRounded(5, 1, 0), -1);
}

}  // namespace
