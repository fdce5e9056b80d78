/*
 * Starts and silences playback through the voices, and moves the play position back by bar or
 * song.
 */
#include "playback/transport.h"

namespace zemblo {

void Transport::play(SongClock::Player player) {
    voices_.prepare();
    clock_.start(player);
}

void Transport::timeline_stop() {
    voices_.release();
}

void Transport::timeline_rewind() {
    timeline_stop();
    set_loop(false);

    if (state_.timelineposition > 0) {
        const int into_bar = state_.timelineposition - bar_start(state_.bar);
        // In bar 2, position 200 goes back to 160, but 160 itself goes to 0. So does the end step:
        // 800 - 640 is a full bar.
        if (into_bar <= 0 || into_bar >= units_per_bar) state_.bar = 1;
        state_.timelineposition = bar_start(state_.bar);
    }
    song_.screen_scroll();
}

void Transport::rewind_to_start() {
    state_.bar = 1;
    timeline_rewind();
}

void Transport::set_loop(bool loop) {
    state_.loop = loop;
    state_.loopcount = 0;
}

}  // namespace zemblo
