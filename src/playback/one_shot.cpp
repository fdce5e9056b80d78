/*
 * Runs a clock of its own from 0: moment 0 plays step `playwhat`, and the next moment stops the
 * clock, then silences everything through the transport.
 */
#include "playback/one_shot.h"

namespace zemblo {

void OneShot::timeline_play_once() {
    voices_.prepare();
    clock_.start(0);
}

void OneShot::advance() {
    clock_.advance([this](int moment, int offset) {
        audio_.advance_to(offset);
        timeline_play_beat_inst_once(moment);
    });
}

void OneShot::timeline_play_beat_inst_once(int moment) {
    if (moment == 0) {
        steps_.play_beat_inst_once(state_.playwhat, clock_);
        song_.screen_scroll();  // the step has moved `bar`
    } else {
        clock_.stop();
        transport_.timeline_stop();
    }
}

}  // namespace zemblo
