#pragma once

#include <cstdint>

namespace rt {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Colour&) const = default;
};

/// A tint multiplies, so white leaves a picture as it is.
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};

}  // namespace rt
