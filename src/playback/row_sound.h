#pragma once

#include <string>

#include "model/instruments.h"

namespace zemblo {

/// A pitched instrument has one C for each of five octaves, lowest first. A kit has twelve sounds.
constexpr int sample_count(Instrument instrument) {
    return is_pitched(instrument) ? 5 : 12;
}

/// The name of an instrument's sample, numbered from 1: "piano_c_05", "drums_12".
std::string sample_name(Instrument instrument, int number);

/// Which of its samples an instrument plays for a grid row, and at what rate.
struct RowSound {
    int sample;
    double pitch;
};

RowSound row_sound(Instrument instrument, int row);

/// The sound bank that holds an instrument's samples.
constexpr int bank_of(Instrument instrument) {
    if (instrument == piano) return 2;
    if (instrument == eguitar) return 1;
    return instrument;
}

}  // namespace zemblo
