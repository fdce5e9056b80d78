#pragma once

#include "composer/icon_tints.h"
#include "model/song_store.h"
#include "playback/mute.h"

namespace zemblo {

/// The ways to another instrument: the instrument button, the 23 icons it leads to, and the two neighbours.
/// A change leaves a running clock alone.
class InstrumentPicker {
public:
    InstrumentPicker(Stage& stage, AppState& state, SongStore& store, Voices& voices, Mute& mute,
                     const IconTints& tints);

private:
    void add_instrument_button();
    void add_icon(Instrument instrument, const IconTints& tints);
    void add_neighbour(const char* name, const char* label_name, rt::Point position, int direction);
    Button change_button(std::string name, rt::Point position, int depth, std::function<Instrument()> target);

    Stage& stage_;
    AppState& state_;
    SongStore& store_;
    Voices& voices_;
    Mute& mute_;
};

}  // namespace zemblo
