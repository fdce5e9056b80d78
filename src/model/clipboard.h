#pragma once

#include "model/song_store.h"

namespace zemblo {

/// Carries one window of notes to any bar, octave page, instrument or song slot.
class Clipboard {
public:
    Clipboard(AppState& state, SongGrids& song, SongStore& store)
        : state_(state), song_(song), store_(store) {}

    /// Reads the instrument's grid, not the working window, so a caller may move `bar` and copy at once.
    void copy() { mygrid_ = song_.current_window(); }

    /// Replaces every cell of the current window. A paste never merges.
    void paste() {
        song_.set_current_window(mygrid_);
        store_.save_new();
        state_.screenswitch = true;
    }

private:
    AppState& state_;
    SongGrids& song_;
    SongStore& store_;
    Window mygrid_;
};

}  // namespace zemblo
