#pragma once

#include <array>
#include <string_view>

#include "model/instruments.h"

namespace zemblo {

/// One of a kit's twelve sounds: what its note label says, and its General MIDI key.
struct KitSound {
    std::string_view label;
    int key;
};

using Kit = std::array<KitSound, 12>;

inline constexpr Kit drum_kit{{
    {"Kick", 36},
    {"Rim", 37},
    {"Snare", 38},
    {"Clap", 39},
    {"Hi-hat", 42},
    {"Low tom", 41},
    {"Pedal hat", 44},
    {"Open hat", 46},
    {"Mid tom", 45},
    {"High tom", 48},
    {"Crash", 49},
    {"Ride", 51},
}};

inline constexpr Kit percussion_kit{{
    {"Low conga", 64},
    {"Slap", 62},
    {"Conga", 63},
    {"Low bongo", 61},
    {"Bongo", 60},
    {"Cowbell", 56},
    {"Claves", 75},
    {"Tambourine", 54},
    {"Block", 76},
    {"Maracas", 70},
    {"Cabasa", 69},
    {"Triangle", 81},
}};

/// The sounds of an unpitched instrument, in the order of its samples.
constexpr const Kit& kit_of(Instrument instrument) {
    return instrument == drums ? drum_kit : percussion_kit;
}

}  // namespace zemblo
