#pragma once

#include <cstdint>
#include <vector>

#include "runtime/colour.h"
#include "runtime/geometry.h"

namespace zemblo {

/// Whole pixels: from `left` and `top` up to, but not including, `right` and `bottom`.
struct PixelArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// Each edge is rounded by itself, so rectangles that abut still do.
    static PixelArea nearest(rt::Rect area);

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return width() <= 0 || height() <= 0; }
    PixelArea operator&(PixelArea other) const;
    /// The smallest area that holds both.
    PixelArea operator|(PixelArea other) const;
    bool operator==(const PixelArea&) const = default;
};

/// Pixels as 0xAARRGGBB, with the colours premultiplied by alpha.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);

    /// A white rectangle with round corners.
    static Bitmap rounded_box(int width, int height, double radius);

    int width() const { return width_; }
    int height() const { return height_; }
    int pitch() const { return 4 * width_; }
    PixelArea area() const { return {0, 0, width_, height_}; }
    std::uint32_t* row(int y) { return pixels_.data() + std::ptrdiff_t{y} * width_; }
    const std::uint32_t* row(int y) const { return pixels_.data() + std::ptrdiff_t{y} * width_; }

    /// For pixels that have been written with straight alpha.
    void premultiply();
    /// Averages by area when it shrinks, and interpolates when it grows.
    Bitmap resampled(int width, int height) const;

    void fill(PixelArea area, rt::Colour colour);
    /// Lays a bitmap over this one with its corner at (`left`, `top`). `clip` must lie inside both.
    void blend(const Bitmap& source, int left, int top, PixelArea clip, rt::Colour tint, double opacity);

    bool operator==(const Bitmap&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace zemblo
