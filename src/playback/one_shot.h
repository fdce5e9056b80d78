#pragma once

#include "playback/step_player.h"
#include "playback/transport.h"

namespace zemblo {

/// Plays step `playwhat` of the current instrument for the length of one step, then stops all sound.
/// No control starts it.
class OneShot {
public:
    OneShot(AppState& state, SongGrids& song, Voices& voices, StepPlayer& steps, Transport& transport,
            rt::Audio& audio)
        : state_(state), song_(song), voices_(voices), steps_(steps), transport_(transport), audio_(audio) {}

    void timeline_play_once();
    bool running() const { return clock_.running(); }

    void advance();

private:
    void timeline_play_beat_inst_once(int moment);

    AppState& state_;
    SongGrids& song_;
    Voices& voices_;
    StepPlayer& steps_;
    Transport& transport_;
    rt::Audio& audio_;
    rt::StepClock clock_{units_per_step};
};

}  // namespace zemblo
