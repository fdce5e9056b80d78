#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "runtime/time.h"

namespace zemblo {

/// Mono sound as the mixer will read it, with full scale at 1.
using Audio = std::vector<float>;

constexpr std::size_t milliseconds(std::size_t count) {
    return count * rt::sample_rate / 1000;
}

/// Most notes in a song are over by then, so this is the part whose attack and loudness count.
inline constexpr std::size_t opening = milliseconds(500);

inline double gain_of(double decibels) {
    return std::pow(10, decibels / 20);
}

inline float peak(std::span<const float> audio) {
    float highest = 0;
    for (const float value : audio) highest = std::max(highest, std::abs(value));
    return highest;
}

}  // namespace zemblo
