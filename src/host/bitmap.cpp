/*
 * Does its pixel arithmetic on premultiplied 32-bit pixels, mostly through scaled, which
 * multiplies a whole pixel by one byte. The blending path tints with multiplied and then lays the
 * result down with over, while resampled takes its weights from footprints and mixes in floats.
 * New pixels start as zero, which is fully transparent. Nothing here checks bounds, so areas have
 * to be clipped before they reach fill or blend.
 */
#include "host/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zemblo {
namespace {

using Pixel = std::uint32_t;

constexpr Pixel opaque_white = 0xFFFFFFFF;

Pixel opaque(rt::Colour colour) {
    return 0xFF000000 | Pixel{colour.red} << 16 | Pixel{colour.green} << 8 | colour.blue;
}

/// All four channels times factor / 255, rounded, two channels at a time.
Pixel scaled(Pixel pixel, Pixel factor) {
    // Divides by 255 without a division: 255 * 128 + 128 is 32768, its high byte 128 is added to
    // make 32896, and the shift leaves 128. With a factor of at most 255 each sum stays below
    // 65536, so the lower channel never carries into the upper.
    const auto two_channels = [factor](Pixel channels) {
        const Pixel product = (channels & 0x00FF00FF) * factor + 0x00800080;
        return (product + (product >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    };
    return two_channels(pixel) | two_channels(pixel >> 8) << 8;
}

// Each channel has a factor of its own, so the pixel is scaled once for each and only the matching
// channel is kept.
Pixel multiplied(Pixel pixel, Pixel by) {
    const auto channel = [&](int shift) { return scaled(pixel, by >> shift & 0xFF) & Pixel{0xFF} << shift; };
    return channel(0) | channel(8) | channel(16) | channel(24);
}

// The plain addition cannot carry between channels while the pixels are premultiplied: with a
// front alpha of 128, no front channel exceeds 128 and the back is scaled to 127 at most.
Pixel over(Pixel front, Pixel back) {
    return front + scaled(back, 255 - (front >> 24));
}

Pixel to_byte(double fraction) {
    return static_cast<Pixel>(std::lround(255 * std::clamp(fraction, 0.0, 1.0)));
}

/// The run of source pixels that one output pixel covers, and how much each of them counts.
struct Footprint {
    int first;
    std::vector<float> weights;
};

// When growing from 2 to 4, output pixel 1 has its centre at 0.75 and covers 0.25 to 1.25, so it
// takes 0.75 of source 0 and 0.25 of source 1. Dividing by the clipped length keeps the sum of the
// weights at 1 along the borders too.
std::vector<Footprint> footprints(int from, int to) {
    const double ratio = static_cast<double>(from) / to;
    const double reach = std::max(ratio, 1.0) / 2;
    std::vector<Footprint> all;
    for (int i = 0; i < to; ++i) {
        const double start = std::max((i + 0.5) * ratio - reach, 0.0);
        const double end = std::min<double>((i + 0.5) * ratio + reach, from);
        Footprint& footprint = all.emplace_back(Footprint{static_cast<int>(start), {}});
        for (int source = footprint.first; source < end; ++source) {
            const double covered = std::min(end, source + 1.0) - std::max<double>(start, source);
            footprint.weights.push_back(static_cast<float>(covered / (end - start)));
        }
    }
    return all;
}

}  // namespace

PixelArea PixelArea::nearest(rt::Rect area) {
    // Not std::round: it treats the two sides of zero differently.
    const auto snap = [](double edge) { return static_cast<int>(std::floor(edge + 0.5001)); };
    return {snap(area.x), snap(area.y), snap(area.right()), snap(area.bottom())};
}

// Areas that do not meet give a negative width or height, which empty() reports; test for that
// before blending.
PixelArea PixelArea::operator&(PixelArea other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

PixelArea PixelArea::operator|(PixelArea other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

Bitmap Bitmap::rounded_box(int width, int height, double radius) {
    // How far a pixel's centre lies into the corner, measured from the centre of its arc. For
    // radius 4 and size 10, pixel 0 gives 3.5 and pixel 4 gives -0.5, outside the corner.
    const auto into_corner = [radius](int i, int size) { return radius - std::min(i, size - 1 - i) - 0.5; };
    Bitmap box(width, height);
    for (int y = 0; y < height; ++y) {
        const double down = into_corner(y, height);
        for (int x = 0; x < width; ++x) {
            const double across = into_corner(x, width);
            const bool in_corner = across > 0 && down > 0;
            // A pixel on the arc fades with its distance: for radius 4, pixel (1, 0) is 4.30 away,
            // which leaves 0.20 and an alpha of 51.
            box.row(y)[x] = in_corner ? scaled(opaque_white, to_byte(radius + 0.5 - std::hypot(across, down)))
                                      : opaque_white;
        }
    }
    return box;
}

void Bitmap::premultiply() {
    // Alpha is set to 255 before scaling, so that it comes out as the old alpha and not as its
    // square. A second call would darken the colours again.
    for (Pixel& pixel : pixels_) pixel = scaled(pixel | 0xFF000000, pixel >> 24);
}

Bitmap Bitmap::resampled(int width, int height) const {
    const std::vector<Footprint> across = footprints(width_, width);
    const std::vector<Footprint> down = footprints(height_, height);
    Bitmap result(width, height);
    std::vector<float> mixed_row(pitch());

    for (int y = 0; y < height; ++y) {
        std::ranges::fill(mixed_row, 0.0F);
        // Rows are stored without gaps, so this pointer runs on from one source row into the next.
        const auto* source = reinterpret_cast<const std::uint8_t*>(row(down[y].first));
        for (const float weight : down[y].weights) {
            for (float& channel : mixed_row) channel += weight * static_cast<float>(*source++);
        }

        auto* out = reinterpret_cast<std::uint8_t*>(result.row(y));
        for (const Footprint& footprint : across) {
            // Starting at a half makes the cast below round to nearest: 99.7 becomes 100.2 and
            // then 100.
            std::array<float, 4> sum{0.5F, 0.5F, 0.5F, 0.5F};
            const float* mixed = mixed_row.data() + std::ptrdiff_t{4} * footprint.first;
            for (const float weight : footprint.weights) {
                for (float& channel : sum) channel += weight * *mixed++;
            }
            for (const float channel : sum) *out++ = static_cast<std::uint8_t>(channel);
        }
    }
    return result;
}

void Bitmap::fill(PixelArea area, rt::Colour colour) {
    for (int y = area.top; y < area.bottom; ++y)
        std::fill_n(row(y) + area.left, area.width(), opaque(colour));
}

void Bitmap::blend(const Bitmap& source, int left, int top, PixelArea clip, rt::Colour tint, double opacity) {
    // Tint and opacity become one premultiplied factor. White at full opacity would change
    // nothing, so that case skips the multiplication.
    const Pixel shade = scaled(opaque(tint), to_byte(opacity));
    for (int y = clip.top; y < clip.bottom; ++y) {
        const Pixel* front = source.row(y - top) + (clip.left - left);
        Pixel* back = row(y) + clip.left;
        if (shade == opaque_white) {
            std::transform(front, front + clip.width(), back, back,
                           [](Pixel f, Pixel b) { return over(f, b); });
        } else {
            std::transform(front, front + clip.width(), back, back,
                           [shade](Pixel f, Pixel b) { return over(multiplied(f, shade), b); });
        }
    }
}

}  // namespace zemblo
