/*
 * Hands each moment up to the end step to the chosen player, and sends the clock back to 0 after
 * that.
 */
#include "playback/song_clock.h"

namespace zemblo {

void SongClock::start(Player player) {
    player_ = player;
    clock_.start(state_.timelineposition);
}

void SongClock::advance() {
    clock_.advance([this](int moment, int offset) {
        audio_.advance_to(offset);
        if (moment <= end_step) {
            step_moment(moment);
        } else {
            restart_moment();
        }
    });
}

void SongClock::step_moment(int step) {
    if (state_.loop) state_.loopcount += units_per_step;
    // The seventeenth step goes back instead of sounding: from step 4, step 20 brings the count to
    // 170, and the clock moves to 200 - 160 = 40, step 4 again.
    if (state_.loopcount > units_per_bar) {
        state_.loopcount = 0;
        clock_.move_to(step * units_per_step - units_per_bar);
        return;
    }
    (steps_.*player_)(step, clock_);
}

void SongClock::restart_moment() {
    state_.loopcount = 0;
    state_.timelineposition = 0;
    state_.bar = 1;
    song_.screen_scroll();
    clock_.move_to(0);
}

}  // namespace zemblo
