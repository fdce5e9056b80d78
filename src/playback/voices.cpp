/*
 * Ties each grid row of each instrument to the voice last started for it, so that a later step can
 * stop that note alone. prepare and release bracket playing by loading and unloading the banks,
 * while apply_volumes passes on gains in between.
 */
#include "playback/voices.h"

#include <utility>

#include "playback/row_sound.h"

namespace zemblo {
namespace {

/// Only the rows of a grid have a sound and a voice slot.
bool on_grid(int row) {
    return row >= 0 && row < grid_height;
}

}  // namespace

void Voices::start_note(Instrument instrument, int row) {
    // Checked here as well as in the call below, so that a row off the grid lights no icon.
    if (!on_grid(row)) return;
    start_unlit_note(instrument, row);
    light_show_.icon_colours(instrument, note_of_row(row));
}

void Voices::start_unlit_note(Instrument instrument, int row) {
    if (!on_grid(row)) return;
    const RowSound sound = row_sound(instrument, row);
    varsnd_[instrument][row] =
        audio_.start(samples_.at(instrument, sound.sample), bank_of(instrument), sound.pitch);
}

void Voices::stop_voice(Instrument instrument, int row) {
    if (!on_grid(row)) return;
    // The slot is emptied as its voice is stopped, so a second stop finds none.
    audio_.stop(std::exchange(varsnd_[instrument][row], rt::Voice::none));
}

void Voices::prepare() {
    state_.playing = true;
    stop_all();
    for (const Instrument instrument : Instrument::all()) audio_.load_bank(bank_of(instrument));
    // The master gain is left alone here; apply_volumes sets it, as each step does.
    apply_instrument_volumes();
}

void Voices::release() {
    state_.playing = false;
    stop_all();
    for (const Instrument instrument : Instrument::all()) audio_.unload_bank(bank_of(instrument));
}

void Voices::apply_volumes() {
    audio_.set_master_gain(state_.mastervolume.value());
    apply_instrument_volumes();
}

void Voices::apply_instrument_volumes() {
    for (const Instrument instrument : Instrument::all()) {
        audio_.set_bank_gain(bank_of(instrument), state_.instrumentvol[instrument].value());
    }
}

}  // namespace zemblo
