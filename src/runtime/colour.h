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

/// What a picture of that colour shows as under the tint.
constexpr Colour tinted(Colour colour, Colour tint) {
    const auto times = [](std::uint8_t one, std::uint8_t other) {
        return static_cast<std::uint8_t>((one * other + 127) / 255);
    };
    return {times(colour.red, tint.red), times(colour.green, tint.green), times(colour.blue, tint.blue)};
}

}  // namespace rt
