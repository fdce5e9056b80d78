#pragma once

#include "playback/voices.h"

namespace zemblo {

/// Sounds one note of the current instrument, just as a step would, but as soon as it can: the user is
/// waiting to hear it. Each call here is wanted at once and begins by silencing everything, so no note of a
/// running song is heard out of its time. The clock plays on, and its steps keep to their samples.
class Preview {
public:
    Preview(AppState& state, Voices& voices, rt::Audio& audio)
        : state_(state), voices_(voices), audio_(audio) {}

    /// Makes way for a note that is about to come.
    void hush() {
        const rt::Audio::AtOnce at_once(audio_);
        voices_.prepare();
        state_.playing = false;
    }

    void timeline_play_once_new() {
        const rt::Audio::AtOnce at_once(audio_);
        voices_.prepare();
    }

    /// Plays row `index` of the octave page whose first row is `offset`. It lights no icon.
    void play_beat_inst_once_new(int index, int offset) {
        const rt::Audio::AtOnce at_once(audio_);
        voices_.stop_all();
        voices_.apply_volumes();
        voices_.start_unlit_note(state_.instrument, offset + index);
    }

private:
    AppState& state_;
    Voices& voices_;
    rt::Audio& audio_;
};

}  // namespace zemblo
