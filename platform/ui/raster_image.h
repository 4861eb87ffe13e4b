#pragma once
// Small anti-aliased pictures drawn by the program itself (toolbar pictures, the window icon):
// shapes are filled with a colour over what is already there, each pixel covered as far as 4x4
// samples inside it fall into the shape. Coordinates are in a design space of `units` per side
// (shapes are written once for 48 units and drawn at any pixel size).

#include <cstdint>
#include <functional>
#include <vector>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

using Shape = std::function<bool(double x, double y)>;

namespace shapes {
Shape Circle(double cx, double cy, double r);
Shape Ellipse(double cx, double cy, double rx, double ry);
Shape Ring(double cx, double cy, double outer, double inner);
Shape RoundRect(double x0, double y0, double x1, double y1, double radius);
// A thick line with round ends.
Shape Capsule(double x0, double y0, double x1, double y1, double halfWidth);
Shape Polygon(std::vector<std::pair<double, double>> points);
// Part of a ring between two angles in degrees (0 = right, counter-clockwise, y up on screen).
Shape Arc(double cx, double cy, double outer, double inner, double fromDeg, double toDeg);
Shape Union(Shape a, Shape b);
Shape Minus(Shape a, Shape b);
}  // namespace shapes

class RasterImage {
  public:
    RasterImage(int size, double units = 48.0);

    int Width() const { return size_; }
    int Height() const { return size_; }
    // Straight (not premultiplied) colours, row by row from the top.
    const std::vector<Rgba>& Pixels() const { return pixels_; }

    void Fill(const Shape& shape, Rgba color);
    // A vertical gradient from top to bottom of the design space.
    void FillGradient(const Shape& shape, Rgba top, Rgba bottom);

  private:
    void Blend(size_t index, Rgba color, double coverage);

    int size_;
    double scale_;  // design units per pixel
    std::vector<Rgba> pixels_;
};
