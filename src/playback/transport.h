#pragma once

#include "playback/song_clock.h"
#include "playback/voices.h"

namespace zemblo {

/// Play, stop and rewind. Stopping the clock is a step of its own, which the controls take first.
class Transport {
public:
    Transport(AppState& state, SongGrids& song, Voices& voices, SongClock& clock)
        : state_(state), song_(song), voices_(voices), clock_(clock) {}

    /// Plays the whole song from the play position.
    void timeline_play_all() { play(SongClock::timeline_play_beat_all); }
    /// Plays the current instrument from the play position.
    void timeline_play() { play(SongClock::timeline_play_beat_inst); }

    /// Silences everything and keeps the position, so the next play begins with the step last heard.
    void timeline_stop();
    /// Silences everything and goes back to the start of the bar, or from there to the start of the song.
    void timeline_rewind();
    /// Silences everything and goes back to the start of the song.
    void rewind_to_start();

    /// Begins a fresh pass in or out of loop mode.
    void set_loop(bool loop);

private:
    void play(SongClock::Player player);

    AppState& state_;
    SongGrids& song_;
    Voices& voices_;
    SongClock& clock_;
};

}  // namespace zemblo
