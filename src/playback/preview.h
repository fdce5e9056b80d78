#pragma once

#include "playback/voices.h"

namespace zemblo {

/// Sounds one note of the current instrument, just as a step would. A running clock plays on.
class Preview {
public:
    Preview(AppState& state, Voices& voices) : state_(state), voices_(voices) {}

    /// Makes way for a note that is about to come.
    void hush() {
        voices_.prepare();
        state_.playing = false;
    }

    void timeline_play_once_new() { voices_.prepare(); }

    /// Plays row `index` of the octave page whose first row is `offset`. It lights no icon.
    void play_beat_inst_once_new(int index, int offset) {
        voices_.apply_volumes();
        voices_.start_unlit_note(state_.instrument, offset + index);
    }

private:
    AppState& state_;
    Voices& voices_;
};

}  // namespace zemblo
