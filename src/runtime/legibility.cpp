#include "runtime/legibility.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

double linear(std::uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

std::uint8_t encoded(double linear_value) {
    const double value =
        linear_value <= 0.0031308 ? 12.92 * linear_value : 1.055 * std::pow(linear_value, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(255 * std::clamp(value, 0.0, 1.0)));
}

/// Part of the way to `end`, in linear light, which keeps the proportions of the channels.
Colour towards(Colour colour, Colour end, double part) {
    const auto mix = [part](std::uint8_t from, std::uint8_t to) {
        return encoded(linear(from) + part * (linear(to) - linear(from)));
    };
    return {mix(colour.red, end.red), mix(colour.green, end.green), mix(colour.blue, end.blue)};
}

}  // namespace

double relative_luminance(Colour colour) {
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double contrast(Colour one, Colour other) {
    const double first = relative_luminance(one);
    const double second = relative_luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Colour shade_against(Colour colour, Colour behind, double ratio) {
    const Colour end = relative_luminance(behind) > relative_luminance(colour) ? black : white;
    constexpr int steps = 100;
    Colour shade = colour;
    for (int step = 1; step <= steps && contrast(shade, behind) < ratio; ++step)
        shade = towards(colour, end, static_cast<double>(step) / steps);
    return shade;
}

Colour clearer_on(Colour behind, Colour one, Colour other) {
    return contrast(one, behind) >= contrast(other, behind) ? one : other;
}

}  // namespace rt
