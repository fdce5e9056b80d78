#pragma once

#include <cstdint>

namespace rt {

/// Logic runs at this rate whatever the display does, so a frame is always the same length.
inline constexpr int frame_rate = 60;
inline constexpr double frame_microseconds = 1e6 / frame_rate;

inline constexpr int sample_rate = 48'000;
inline constexpr int samples_per_frame = sample_rate / frame_rate;

/// A point in time, as a count of the samples the mixer has put out.
using SampleTime = std::int64_t;

}  // namespace rt
