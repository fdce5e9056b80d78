/*
 * Turns the app state and the grids into named sections of text values, and back. A song save
 * folds the working window first, writes section by section and calls the store's save once at the
 * end; a load goes the other way and refills the window last. Each write passes through section
 * and note, which keep the names that describe_unsaved puts into words. The current slot picks the
 * sections, so it must be set before a song is loaded or saved.
 */
#include "model/song_store.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

namespace zemblo {
namespace {

// Named once, as every write to the file first describes what is unsaved.
const std::string& grid_section(Slot slot, Instrument instrument) {
    using Names = Numbered<Slot, PerInstrument<std::string>>;
    static const Names names = [] {
        Names all;
        for (const Slot in_slot : Slot::all()) {
            for (const Instrument each : Instrument::all())
                all[in_slot][each] = fmt::format("grid{}{}", int{in_slot}, int{each});
        }
        return all;
    }();
    return names[slot][instrument];
}

std::string settings_section(Slot slot) {
    return fmt::format("settings{}", int{slot});
}

std::string volume_key(Instrument instrument) {
    return fmt::format("instrumentvol{}", int{instrument});
}

const std::string& cell_key(int column, int row) {
    using Keys = rt::Grid<std::string, grid_width, grid_height>;
    // Built on the first call and kept: a pass over one instrument asks for 80 times 60 keys, and
    // none is formatted again.
    static const Keys keys = [] {
        Keys all;
        Keys::for_each_position([&](int c, int r) { all.at(c, r) = fmt::format("cell_{}_{}", c, r); });
        return all;
    }();
    return keys.at(column, row);
}

// Every value is spelt at a fixed width, which lets the store patch it in place.

template <int Lowest>
std::string spelt(Level<Lowest> level) {
    // Two decimals hold any twentieth exactly, and the range up to 1 keeps the text at four
    // characters: 0.05, 0.50, 1.00.
    return fmt::format("{:.2f}", level.value());
}

std::string_view spelt(Cell cell) {
    constexpr std::array<std::string_view, 3> digits{"0", "1", "2"};
    return digits[static_cast<int>(cell)];
}

std::string_view spelt(bool flag) {
    return flag ? "1" : "0";
}

double read_number(rt::IniSection* section, std::string_view key, double fallback) {
    return section ? section->number(key).value_or(fallback) : fallback;
}

template <int Lowest>
Level<Lowest> read_level(rt::IniSection* section, std::string_view key, Level<Lowest> fallback) {
    // The constructor brings a stored number into range and onto a twentieth: 0.52 is 10.4
    // twentieths, rounded to 10, so 0.5, while a tempo of 0 becomes 0.05.
    return Level<Lowest>{read_number(section, key, fallback.value())};
}

Cell read_cell(rt::IniSection* section, std::string_view key) {
    const double value = read_number(section, key, 0);
    // The comparison is exact, so a stored 1.5 or 7 loads as empty.
    return value == 1 ? Cell::start : value == 2 ? Cell::hold : Cell::empty;
}

}  // namespace

void SongStore::save_new() {
    song_.fold_window();
    write_master();
    write_instrument(state_.instrument);
    ini_.save();
}

void SongStore::save_slot() {
    song_.fold_window();
    write_master();
    for (const Instrument instrument : Instrument::all()) write_instrument(instrument);
    ini_.save();
}

void SongStore::save_master() {
    write_master();
    ini_.save();
}

void SongStore::load_new() {
    read_master();
    read_instrument(state_.instrument);
    // The window is a copy, so it can be filled only after the grid has been read.
    song_.screen_scroll();
}

void SongStore::load_slot() {
    read_master();
    for (const Instrument instrument : Instrument::all()) read_instrument(instrument);
    song_.screen_scroll();
}

bool SongStore::has_unsaved() const {
    // Both tests count: altered_ keeps its names after a successful save until the next write, and
    // until then only the store can tell that they are out of date.
    return ini_.has_unsaved() && !altered_.empty();
}

std::string SongStore::describe_unsaved() const {
    if (!has_unsaved()) return {};
    std::vector<std::string> parts;
    // Going by slot rather than through the set gives number order: as text, names that begin with
    // grid10 sort before those with grid2.
    for (const Slot slot : Slot::all()) {
        std::vector<std::string_view> what;
        for (const Instrument instrument : Instrument::all()) {
            if (altered_.contains(grid_section(slot, instrument)))
                what.push_back(instruments[instrument].name);
        }
        if (altered_.contains(settings_section(slot))) what.emplace_back("tempo and volumes");
        if (!what.empty()) parts.push_back(fmt::format("song {} ({})", int{slot}, fmt::join(what, ", ")));
    }
    if (altered_.contains("master")) parts.emplace_back("the master settings");
    return fmt::format("{}", fmt::join(parts, ", "));
}

rt::IniSection& SongStore::section(const std::string& name) {
    // Once a save has put everything on storage, the file holds what was altered before it.
    if (!ini_.has_unsaved()) altered_.clear();
    return ini_.section(name);
}

void SongStore::note(std::string name, bool altered) {
    if (altered) altered_.insert(std::move(name));
}

void SongStore::write_master() {
    const AppState defaults;
    rt::IniSection& master = section("master");
    bool altered = master.write("mastervolume", spelt(state_.mastervolume), spelt(defaults.mastervolume));
    // With |= the write happens even when altered is already true; || would skip it.
    altered |= master.write("firstload", spelt(state_.firstload), spelt(defaults.firstload));
    note("master", altered);
}

void SongStore::write_instrument(Instrument instrument) {
    std::string name = grid_section(state_.inisection, instrument);
    rt::IniSection& cells = section(name);
    bool altered = false;
    InstrumentGrid::for_each_position([&](int column, int row) {
        altered |= cells.write(cell_key(column, row), spelt(song_.grids[instrument].at(column, row)),
                               spelt(Cell::empty));
    });
    note(std::move(name), altered);

    const AppState defaults;
    name = settings_section(state_.inisection);
    rt::IniSection& settings = section(name);
    // Plain assignment drops the grid's result, so changed notes alone do not mark the settings as
    // altered.
    altered = settings.write("tempo", spelt(state_.tempo), spelt(defaults.tempo));
    altered |= settings.write(volume_key(instrument), spelt(state_.instrumentvol[instrument]),
                              spelt(defaults.instrumentvol[instrument]));
    note(std::move(name), altered);
}

void SongStore::read_master() {
    const AppState defaults;
    rt::IniSection* master = ini_.find("master");
    state_.mastervolume = read_level(master, "mastervolume", defaults.mastervolume);
    // Only 1 reads as true, and a missing key gives the start value.
    state_.firstload = read_number(master, "firstload", defaults.firstload) == 1;
}

void SongStore::read_instrument(Instrument instrument) {
    // If this is null, read_number gives 0 for each cell, so the grid is emptied rather than left
    // with the notes of the slot before.
    rt::IniSection* cells = ini_.find(grid_section(state_.inisection, instrument));
    InstrumentGrid::for_each_position([&](int column, int row) {
        song_.grids[instrument].at(column, row) = read_cell(cells, cell_key(column, row));
    });

    const AppState defaults;
    rt::IniSection* settings = ini_.find(settings_section(state_.inisection));
    state_.tempo = read_level(settings, "tempo", defaults.tempo);
    state_.instrumentvol[instrument] =
        read_level(settings, volume_key(instrument), defaults.instrumentvol[instrument]);
}

}  // namespace zemblo
