#pragma once

#include <set>
#include <string>
#include <string_view>

#include "model/app_state.h"
#include "model/song_grids.h"
#include "runtime/ini_store.h"

namespace zemblo {

/// Keeps the ten song slots in the song file:
///
///     [master]                  mastervolume, firstload
///     [grid<slot><instrument>]  cell_<column>_<row>, for all 4,800 cells
///     [settings<slot>]          tempo, instrumentvol<instrument>
///
/// A save is on disk when it returns, so the app may end at any moment. Whatever is missing from the file,
/// or makes no sense, loads as its start value.
class SongStore {
public:
    static constexpr std::string_view file_name = "song_db.ini";

    SongStore(AppState& state, SongGrids& song, rt::IniStore& ini) : state_(state), song_(song), ini_(ini) {}

    /// Folds the working window into the current instrument and stores that, with its volume, the slot's
    /// tempo and the master section.
    void save_new();
    /// Stores all instruments of the current slot, in one write.
    void save_slot();
    /// For the screens that have no song in front of them.
    void save_master();

    /// Reads back what save_new stores, and refills the working window.
    void load_new();
    /// The same for all instruments of the current slot.
    void load_slot();

    /// Whether a save has not yet put on storage something that differs from the file.
    bool has_unsaved() const;
    /// In words, what that is, as "song 2 (Piano, Drums)". Empty if nothing.
    std::string describe_unsaved() const;

private:
    rt::IniSection& section(const std::string& name);
    /// Notes a section that reads otherwise than in the file, if it does.
    void note(std::string name, bool altered);
    void write_master();
    void write_instrument(Instrument instrument);
    void read_master();
    void read_instrument(Instrument instrument);

    AppState& state_;
    SongGrids& song_;
    rt::IniStore& ini_;
    /// The sections that read otherwise than in the file, while a save has not put them on storage.
    std::set<std::string, std::less<>> altered_;
};

}  // namespace zemblo
