#pragma once

#include "generator/scales.h"
#include "model/song_grids.h"
#include "runtime/random.h"

namespace zemblo {

struct LineRequest {
    enum class Style { rhythm, solo };  ///< Chords, or single notes.

    Style style;
    Rule rule;
    PitchClass key;
    Page page;
    int from_step = 0;
};

/// Replaces a grid with a random line. It spans one octave up from the key's tonic on the given page, so in
/// any key but C it reaches into the page above. What falls outside the grid is dropped.
void build_line(const LineRequest& request, rt::Random& random, InstrumentGrid& grid);

}  // namespace zemblo
