/*
 * Draws each toolbar picture into a square RasterImage from shapes that are filled plainly or with
 * a gradient, and combined with Union and Minus. DrawPicture creates the image and picks one
 * drawing function per named index. Each function paints its shapes one after another, on
 * coordinates that all lie within 0 to 48. IrcOff and HttpOff share the kGreyTop and kGreyBottom
 * gradient pair, so changing those colours changes both pictures.
 */
#include "app/toolbar_pictures.h"

#include <cmath>
#include <numbers>

using namespace shapes;

namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kOutline{40, 52, 70, 255};
constexpr Rgba kGreyTop{176, 182, 190, 255}, kGreyBottom{120, 127, 137, 255};

// The 4..44 by 11..39 outline rect with the 6..42 by 13..37 rect inside it leaves a border 2 wide.
// The upper capsules run from the corners (7, 15) and (41, 15) and meet at (24, 28); the lower
// ones start at (7, 36) and (41, 36) and stop at y 25, 10 apart.
void Mail(RasterImage& image) {
    image.Fill(RoundRect(4, 11, 44, 39, 4), kOutline);
    image.FillGradient(RoundRect(6, 13, 42, 37, 3), {255, 255, 255, 255}, {214, 226, 240, 255});
    image.Fill(Union(Capsule(7, 15, 24, 28, 1.6), Capsule(41, 15, 24, 28, 1.6)),
               {58, 110, 180, 255});
    image.Fill(Union(Capsule(7, 36, 19, 25, 1.2), Capsule(41, 36, 29, 25, 1.2)),
               {120, 150, 190, 255});
}

void LoadLog(RasterImage& image) {
    image.Fill(Polygon({{4, 12}, {18, 12}, {22, 16}, {40, 16}, {40, 38}, {4, 38}}),
               {176, 120, 20, 255});
    image.FillGradient(Polygon({{10, 21}, {46, 21}, {40, 40}, {4, 40}}), {255, 214, 96, 255},
                       {236, 168, 40, 255});
    image.Fill(Polygon({{24, 4}, {33, 14}, {27, 14}, {27, 24}, {21, 24}, {21, 14}, {15, 14}}),
               {40, 150, 60, 255});
}

void SaveStat(RasterImage& image) {
    image.FillGradient(RoundRect(6, 6, 42, 42, 4), {62, 100, 170, 255}, {34, 62, 120, 255});
    image.Fill(RoundRect(13, 6, 35, 19, 1), {210, 216, 224, 255});
    image.Fill(RoundRect(28, 8, 32, 17, 1), {62, 100, 170, 255});
    image.Fill(RoundRect(11, 25, 37, 42, 2), kWhite);
    image.Fill(Union(Capsule(15, 31, 33, 31, 1), Capsule(15, 36, 33, 36, 1)), {150, 160, 175, 255});
}

// Both arcs share the centre (24, 24) and leave gaps around 0 and 180. The triangles, centred near
// x 8 and x 40, each 16 from that centre and so between 11 and 17, sit in those gaps.
void UpdateStat(RasterImage& image) {
    const Rgba green{46, 160, 70, 255};
    image.Fill(Arc(24, 24, 17, 11, 20, 160), green);
    image.Fill(Arc(24, 24, 17, 11, 200, 340), green);
    image.Fill(Polygon({{1, 18}, {15, 18}, {8, 28}}), green);
    image.Fill(Polygon({{33, 30}, {47, 30}, {40, 20}}), green);
}

// The outline polygon is the white page grown by 2 on each side, so a border 2 wide shows around
// it. The ring and the half-transparent circle share the centre (30, 30), and the handle runs from
// (36, 36), 8.5 from that centre, to (44, 44).
void CheckLogs(RasterImage& image) {
    image.Fill(Polygon({{8, 4}, {30, 4}, {38, 12}, {38, 44}, {8, 44}}), kOutline);
    image.Fill(Polygon({{10, 6}, {29, 6}, {36, 13}, {36, 42}, {10, 42}}), kWhite);
    image.Fill(Polygon({{29, 6}, {36, 13}, {29, 13}}), {200, 208, 220, 255});
    for (int y : {18, 24, 30})
        image.Fill(Capsule(14, y, 31, y, 1), {150, 160, 175, 255});
    image.Fill(Ring(30, 30, 9, 6), {40, 70, 120, 255});
    image.Fill(Circle(30, 30, 6), {200, 225, 255, 160});
    image.Fill(Capsule(36, 36, 44, 44, 2.6), {40, 70, 120, 255});
}

// Each of the 8 teeth adds four points: 15 out at base−0.30 rad, 21 out at base−0.18 and
// base+0.18, and 15 out at base+0.30, with base a multiple of pi/4. For i = 0 the first point is
// about (38.3, 19.6). The polygon's valleys reach only radius 15, so the radius-16 circle fills in
// between the teeth, and the radius-6 circle is cut out as the hole.
void Settings(RasterImage& image) {
    std::vector<std::pair<double, double>> gear;
    for (int i = 0; i < 8; ++i) {
        const double base = i * std::numbers::pi / 4;
        for (auto [da, r] : {std::pair{-0.30, 15.0}, {-0.18, 21.0}, {0.18, 21.0}, {0.30, 15.0}}) {
            gear.push_back({24 + r * std::cos(base + da), 24 + r * std::sin(base + da)});
        }
    }
    image.FillGradient(Minus(Union(Polygon(gear), Circle(24, 24, 16)), Circle(24, 24, 6)),
                       {150, 160, 176, 255}, {86, 96, 112, 255});
}

void Help(RasterImage& image) {
    image.FillGradient(Circle(24, 24, 21), {80, 150, 230, 255}, {30, 90, 180, 255});
    image.Fill(Arc(24, 18, 9, 4.5, 330, 180), kWhite);
    image.Fill(Capsule(30.5, 22, 24, 27, 2.25), kWhite);
    image.Fill(Capsule(24, 27, 24, 30, 2.25), kWhite);
    image.Fill(Circle(24, 37, 2.8), kWhite);
}

void Exit(RasterImage& image) {
    image.FillGradient(Circle(24, 24, 21), {235, 90, 80, 255}, {180, 36, 30, 255});
    image.Fill(Arc(24, 25, 13, 9, 125, 55), kWhite);
    image.Fill(Capsule(24, 9, 24, 24, 2.2), kWhite);
}

// The radius-10 circles have centres 16 apart, so they overlap by 4. The triangle, from y 23 down
// to its point (24, 42), joins them beneath.
void Support(RasterImage& image) {
    const Shape heart = Union(Union(Circle(16, 18, 10), Circle(32, 18, 10)),
                              Polygon({{7, 23}, {41, 23}, {24, 42}}));
    image.FillGradient(heart, {240, 80, 90, 255}, {190, 30, 50, 255});
    image.Fill(Ellipse(14, 15, 4, 2.5), {255, 255, 255, 110});
}

void Program(RasterImage& image) {
    const Rgba wood{206, 156, 84, 255};
    image.Fill(Capsule(30, 3, 15, 36, 2.6), wood);
    image.Fill(Union(Capsule(15, 36, 4, 39, 3.4), Circle(15, 36, 3.4)), {40, 40, 44, 255});
    image.Fill(Union(Ellipse(31, 38, 15, 6.5), RoundRect(16, 31, 46, 38, 0)), {16, 18, 22, 255});
    image.FillGradient(Ellipse(31, 31, 15, 6.5), {96, 100, 108, 255}, {44, 47, 54, 255});
}

void IrcOff(RasterImage& image) {
    image.FillGradient(Union(RoundRect(4, 8, 44, 34, 8), Polygon({{12, 30}, {22, 30}, {10, 43}})),
                       kGreyTop, kGreyBottom);
    for (double x : {15.0, 24.0, 33.0})
        image.Fill(Circle(x, 21, 3), kWhite);
}

void ReportOn(RasterImage& image) {
    image.FillGradient(Circle(24, 24, 21), {90, 200, 100, 255}, {30, 140, 50, 255});
    image.Fill(Circle(24, 27, 3.5), kWhite);
    image.Fill(Arc(24, 27, 11, 8, 45, 135), kWhite);
    image.Fill(Arc(24, 27, 17, 14, 45, 135), kWhite);
}

void HttpOff(RasterImage& image) {
    image.FillGradient(Circle(24, 24, 20), kGreyTop, kGreyBottom);
    const Rgba line{245, 245, 245, 255};
    image.Fill(Ring(24, 24, 20, 18), line);
    image.Fill(Minus(Ellipse(24, 24, 9, 20), Ellipse(24, 24, 7, 18)), line);
    image.Fill(Capsule(24, 5, 24, 43, 1), line);
    image.Fill(Capsule(5, 24, 43, 24, 1), line);
    image.Fill(Minus(Ellipse(24, 24, 19, 13), Ellipse(24, 24, 19, 11.5)), line);
}

}  // namespace

// An index with no case, such as 10 to 53, 55 or 57, returns the image just as RasterImage(size)
// made it, with no shape drawn.
RasterImage DrawPicture(int index, int size) {
    RasterImage image(size);
    switch (index) {
        case pictures::kMail:
            Mail(image);
            break;
        case pictures::kLoadLog:
            LoadLog(image);
            break;
        case pictures::kSaveStat:
            SaveStat(image);
            break;
        case pictures::kUpdateStat:
            UpdateStat(image);
            break;
        case pictures::kCheckLogs:
            CheckLogs(image);
            break;
        case pictures::kSettings:
            Settings(image);
            break;
        case pictures::kHelp:
            Help(image);
            break;
        case pictures::kExit:
            Exit(image);
            break;
        case pictures::kSupport:
            Support(image);
            break;
        case pictures::kProgram:
            Program(image);
            break;
        case pictures::kIrcOff:
            IrcOff(image);
            break;
        case pictures::kReportOn:
            ReportOn(image);
            break;
        case pictures::kHttpOff:
            HttpOff(image);
            break;
        default:
            break;
    }
    return image;
}
