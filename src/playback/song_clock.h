#pragma once

#include "playback/step_player.h"
#include "runtime/audio.h"
#include "runtime/step_clock.h"

namespace zemblo {

/// Paces the song or one instrument: steps 0 to 79, the silent end step, and round again until it is stopped.
/// In loop mode it repeats the sixteen steps from where it started.
///
/// All four play buttons share this clock, so two of them can never run at once.
class SongClock {
public:
    using Player = void (StepPlayer::*)(int step, rt::StepClock& clock);
    static constexpr Player timeline_play_beat_all = &StepPlayer::play_beat_all;
    static constexpr Player timeline_play_beat_inst = &StepPlayer::play_beat_inst;

    SongClock(AppState& state, SongGrids& song, StepPlayer& steps, rt::Audio& audio)
        : state_(state), song_(song), steps_(steps), audio_(audio) {}

    /// Starts at the play position. The step that lies there is the first to sound.
    void start(Player player);
    /// Leaves the sound, the banks and the play position as they are.
    void stop() { clock_.stop(); }
    bool running() const { return clock_.running(); }

    void advance();

private:
    void step_moment(int step);
    void restart_moment();

    AppState& state_;
    SongGrids& song_;
    StepPlayer& steps_;
    rt::Audio& audio_;
    Player player_ = timeline_play_beat_all;
    rt::StepClock clock_{units_per_step};
};

}  // namespace zemblo
