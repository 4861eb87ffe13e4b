/*
 * Turns shape predicates into anti-aliased pixels. Each shapes function returns a closure that
 * tells whether a design-space point is inside, Union and Minus combine such closures, and
 * RasterImage samples them. FillGradient counts 4x4 hits per pixel and passes the fraction to
 * Blend, which lays the colour over what the pixel already holds, so fills stack in the order they
 * are called.
 */
#include "platform/ui/raster_image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace shapes {

Shape Circle(double cx, double cy, double r) {
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Shape Ellipse(double cx, double cy, double rx, double ry) {
    return [=](double x, double y) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
}

Shape Ring(double cx, double cy, double outer, double inner) {
    return [=](double x, double y) {
        const double d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d <= outer * outer && d >= inner * inner;
    };
}

Shape RoundRect(double x0, double y0, double x1, double y1, double radius) {
    return [=](double x, double y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        // Nearest point of the rectangle shrunk by the radius: the distance is zero in its core,
        // and near the corners it is the distance to a corner circle's centre.
        const double cx = std::clamp(x, x0 + radius, x1 - radius);
        const double cy = std::clamp(y, y0 + radius, y1 - radius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    };
}

Shape Capsule(double x0, double y0, double x1, double y1, double halfWidth) {
    return [=](double x, double y) {
        const double vx = x1 - x0, vy = y1 - y0;
        const double length2 = vx * vx + vy * vy;
        // Projection onto the segment as a fraction of its length, clamped so the ends become
        // round caps; a zero-length segment gives a circle at (x0, y0).
        double t = length2 > 0 ? ((x - x0) * vx + (y - y0) * vy) / length2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const double dx = x - (x0 + t * vx), dy = y - (y0 + t * vy);
        return dx * dx + dy * dy <= halfWidth * halfWidth;
    };
}

Shape Polygon(std::vector<std::pair<double, double>> points) {
    return [points = std::move(points)](double x, double y) {
        bool inside = false;
        // Even-odd crossing count along a ray to the right; j starts at the last point so the
        // closing edge counts. The division runs only when yi and yj lie on different sides of y,
        // so they differ. An empty list loops zero times and gives outside.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto [xi, yi] = points[i];
            const auto [xj, yj] = points[j];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside;
    };
}

Shape Arc(double cx, double cy, double outer, double inner, double fromDeg, double toDeg) {
    const Shape ring = Ring(cx, cy, outer, inner);
    return [=](double x, double y) {
        if (!ring(x, y)) return false;
        // cy - y flips screen y, and the shift below gives [0, 360). From 300 to 60 wraps through
        // 0: 350 and 10 are inside, 180 is not.
        double angle = std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi;
        if (angle < 0) angle += 360.0;
        return fromDeg <= toDeg ? (angle >= fromDeg && angle <= toDeg)
                                : (angle >= fromDeg || angle <= toDeg);
    };
}

Shape Union(Shape a, Shape b) {
    return [=](double x, double y) { return a(x, y) || b(x, y); };
}

Shape Minus(Shape a, Shape b) {
    return [=](double x, double y) { return a(x, y) && !b(x, y); };
}

}  // namespace shapes

namespace {

constexpr int kSamples = 4;  // per side of a pixel

uint8_t Mix(uint8_t a, uint8_t b, double t) {
    return uint8_t(std::lround(a + (b - a) * t));
}

}  // namespace

// Pixels start fully transparent rather than with Rgba's default alpha of 255, so the first Blend
// sees an empty background.
RasterImage::RasterImage(int size, double units)
    : size_(size), scale_(units / size), pixels_(size_t(size) * size_t(size), Rgba{0, 0, 0, 0}) {}

void RasterImage::Fill(const Shape& shape, Rgba color) {
    FillGradient(shape, color, color);
}

void RasterImage::FillGradient(const Shape& shape, Rgba top, Rgba bottom) {
    const double units = size_ * scale_;
    for (int py = 0; py < size_; ++py) {
        for (int px = 0; px < size_; ++px) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double x = (px + (sx + 0.5) / kSamples) * scale_;
                    const double y = (py + (sy + 0.5) / kSamples) * scale_;
                    if (shape(x, y)) ++inside;
                }
            }
            if (inside == 0) continue;
            // The colour depends only on the pixel row: t = (py + 0.5) / size, for example 0.03125
            // for row 0 at size 16.
            const double t = (py + 0.5) * scale_ / units;
            const Rgba color{Mix(top.r, bottom.r, t), Mix(top.g, bottom.g, t),
                             Mix(top.b, bottom.b, t), Mix(top.a, bottom.a, t)};
            Blend(size_t(py) * size_t(size_) + size_t(px), color,
                  double(inside) / (kSamples * kSamples));
        }
    }
}

void RasterImage::Blend(size_t index, Rgba color, double coverage) {
    Rgba& dst = pixels_[index];
    // Straight-alpha source-over. Example: half coverage of an opaque colour on a transparent
    // pixel gives sa 0.5, da 0 and outA 0.5. The source channels come out unchanged and alpha is
    // lround(127.5) = 128.
    const double sa = color.a / 255.0 * coverage;
    const double da = dst.a / 255.0;
    const double outA = sa + da * (1.0 - sa);
    // When both are fully transparent there is nothing to draw, and outA would divide by zero
    // below.
    if (outA <= 0.0) return;
    const auto channel = [&](uint8_t s, uint8_t d) {
        return uint8_t(std::lround((s * sa + d * da * (1.0 - sa)) / outA));
    };
    dst = Rgba{channel(color.r, dst.r), channel(color.g, dst.g), channel(color.b, dst.b),
               uint8_t(std::lround(outA * 255.0))};
}
