#pragma once

#include <vector>

#include "model/model.h"

namespace zemblo {

/// The model on a song file, as the app has it just after starting.
struct OpenedSong {
    explicit OpenedSong(rt::Storage& file)
        : ini(file, [this](const rt::IniStore::Failure& failure) { failures.push_back(failure); }) {}

    void go_to_slot(Slot slot) {
        state.inisection = slot;
        store.load_slot();
    }

    /// Every instrument of the slot, as a clear of the song saves them, with the lines that wait put in: then
    /// each later edit of the slot patches the file.
    void save_slot() {
        store.save_slot();
        ini.wait_for_syncs();
    }

    /// What a tap on a cell does, and what the frames after it learn of its sync.
    void edit(int column, int row) {
        song.cycle_cell({column, row});
        store.save_new();
        ini.wait_for_syncs();
    }

    std::vector<rt::IniStore::Failure> failures;
    rt::IniStore ini;
    Model model{ini};
    AppState& state = model.state;
    SongGrids& song = model.song;
    SongStore& store = model.store;
};

}  // namespace zemblo
