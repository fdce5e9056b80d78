#pragma once

#include <string_view>

#include "model/cyclic.h"
#include "runtime/colour.h"

namespace zemblo {

/// Semitones above C.
using PitchClass = Cyclic<0, 11>;

struct NoteInfo {
    std::string_view name;
    rt::Colour colour;
    double pitch;  ///< The rate at which the octave's C sample plays. Our own tuning, not equal temperament.
};

inline constexpr Numbered<PitchClass, NoteInfo> notes{{{
    {"C", {0, 255, 0}, 1},
    {"C#", {0, 255, 255}, 1.066},
    {"D", {0, 181, 255}, 1.128},
    {"D#", {0, 98, 255}, 1.194},
    {"E", {138, 0, 255}, 1.261},
    {"F", {179, 0, 174}, 1.331},
    {"F#", {216, 0, 0}, 1.435},
    {"G", {255, 0, 0}, 1.515},
    {"G#", {255, 50, 0}, 1.612},
    {"A", {255, 142, 0}, 1.711},
    {"A#", {241, 252, 3}, 1.81},
    {"B", {172, 240, 2}, 1.914},
}}};

inline constexpr rt::Colour colour_w = rt::white;

/// Rows run downward in pitch: every octave page has B at its top and C at its bottom.
constexpr PitchClass note_of_row(int row) {
    return 11 - row;
}

}  // namespace zemblo
