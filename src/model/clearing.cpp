/*
 * Empties a window, an instrument or a whole song, saves the result and asks for the instrument
 * screen. Playback stops and rewinds before any notes go.
 */
#include "model/clearing.h"

namespace zemblo {

void Clearing::clear(ClearWhich which) {
    host_.timeline_stop();
    state_.timelineposition = 0;

    if (which == ClearWhich::song) {
        clear_song();
    } else {
        if (which == ClearWhich::instrument) song_.current().clear();
        song_.set_current_window({});
        store_.save_new();
        cleardone(state_.instrument);
    }
    cleardone();
}

void Clearing::clear_song() {
    // Only these four go back to their start values; the instrument, octave, key and rule stay.
    const AppState fresh;
    state_.bar = fresh.bar;
    state_.tempo = fresh.tempo;
    state_.mastervolume = fresh.mastervolume;
    state_.instrumentvol = fresh.instrumentvol;

    for (const Instrument instrument : Instrument::all()) {
        song_.grids[instrument].clear();
        cleardone(instrument);
    }
    song_.screen_scroll();
    store_.save_slot();
}

}  // namespace zemblo
