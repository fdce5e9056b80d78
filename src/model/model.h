#pragma once

#include "model/clipboard.h"
#include "model/song_store.h"

namespace zemblo {

/// The model's objects, wired together. It starts with the first song slot loaded.
struct Model {
    explicit Model(rt::IniStore& ini) : store(state, song, ini) { store.load_slot(); }
    Model(const Model&) = delete;

    AppState state;
    SongGrids song{state};
    SongStore store;
    Clipboard clipboard{state, song, store};
};

}  // namespace zemblo
