#pragma once

#include <vector>

#include "model/instruments.h"
#include "samples/synthesiser.h"

namespace zemblo {

/// Where in a General MIDI SoundFont an instrument's samples come from.
struct Source {
    Preset preset;
    double render_rate;
    std::vector<int> keys;  ///< One for each sample, in order.
};

Source source_of(Instrument instrument);

}  // namespace zemblo
