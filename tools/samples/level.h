#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "samples/audio.h"

namespace zemblo {

using Pcm = std::vector<std::int16_t>;

// Both functions hold every peak within the range the mixer expects, even where that costs the match.

/// Makes each note as loud as every other, of any instrument.
std::vector<Pcm> levelled_notes(std::span<const Audio> notes);

/// Keeps a kit's own balance, and makes its loudest sound as loud as a note.
std::vector<Pcm> levelled_kit(std::span<const Audio> kit);

}  // namespace zemblo
