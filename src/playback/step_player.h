#pragma once

#include <span>

#include "model/song_grids.h"
#include "playback/voices.h"
#include "runtime/step_clock.h"

namespace zemblo {

/// Plays one step, from 0 to the end step, for the clock that reached it.
class StepPlayer {
public:
    StepPlayer(AppState& state, SongGrids& song, Voices& voices)
        : state_(state), song_(song), voices_(voices) {}

    /// Every instrument. The working window follows.
    void play_beat_all(int step, rt::StepClock& clock);
    /// The current instrument. The working window follows.
    void play_beat_inst(int step, rt::StepClock& clock);
    /// The current instrument. The working window is left to the caller.
    void play_beat_inst_once(int step, rt::StepClock& clock);

private:
    void play_beat(int step, rt::StepClock& clock, std::span<const Instrument> players);
    void play_column(Instrument instrument, int step);

    AppState& state_;
    SongGrids& song_;
    Voices& voices_;
};

}  // namespace zemblo
