/*
 * Maps an instrument and a grid row to a sample number and a playing rate.
 */
#include "playback/row_sound.h"

#include <fmt/core.h>

#include "model/notes.h"

namespace zemblo {

std::string sample_name(Instrument instrument, int number) {
    const std::string_view note = is_pitched(instrument) ? "_c" : "";
    return fmt::format("{}{}_{:02}", instruments[instrument].family, note, number);
}

RowSound row_sound(Instrument instrument, int row) {
    const int sample_octave = 5 - row / PitchClass::count;
    const PitchClass note = note_of_row(row);
    if (is_pitched(instrument)) return {.sample = sample_octave, .pitch = notes[note].pitch};
    // The note picks the sound and the octave the rate: row 59 gives sample 1 at 1, row 0 sample
    // 12 at 2.
    return {.sample = note + 1, .pitch = 1 + 0.25 * (sample_octave - 1)};
}

}  // namespace zemblo
