/*
 * Compares colours by undoing the sRGB curve on each channel, weighing the channels into a
 * luminance and taking the ratio of two luminances.
 */
#include "runtime/legibility.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

double linear(std::uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

}  // namespace

double relative_luminance(Colour colour) {
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double contrast(Colour one, Colour other) {
    const double first = relative_luminance(one);
    const double second = relative_luminance(other);
    // The lighter goes on top, so the order of arguments is irrelevant: white and black give 1.05
    // / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Colour clearer_on(Colour behind, Colour one, Colour other) {
    // A tie goes to `one`.
    return contrast(one, behind) >= contrast(other, behind) ? one : other;
}

}  // namespace rt
