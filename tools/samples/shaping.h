#pragma once

#include <cstddef>

#include "samples/audio.h"

namespace zemblo {

/// Enough for the fastest note, a B, to hold a whole bar at the start tempo.
inline constexpr std::size_t longest_sample = milliseconds(5200);

/// How much to render. A lead-in is cut from the opening, so `longest_sample` is always left.
inline constexpr std::size_t take_length = opening + longest_sample;

/// Makes a raw take fit for a step sequencer: free of DC, quick to speak, no longer than it is heard,
/// and without a click at either end. Throws a std::runtime_error if the take is silent.
Audio shaped(Audio take);

}  // namespace zemblo
