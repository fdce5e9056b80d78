#pragma once

#include <optional>

#include "composer/stage.h"
#include "model/song_store.h"
#include "runtime/touch.h"

namespace zemblo {

/// Turns a touch that begins and ends on one cell of the viewer grid into an edit, saved at once.
class CellEditor {
public:
    CellEditor(const AppState& state, Stage& stage, SongGrids& song, SongStore& store);

    void step(const rt::Touch& touch);
    /// The touch under way will edit nothing.
    void drop_touch() { clicked_.reset(); }

private:
    /// Which instrument, bar and octave page the grid shows.
    struct Place {
        Instrument instrument;
        Bar bar;
        Page octave;

        bool operator==(const Place&) const = default;
    };
    /// A cell as the user saw it.
    struct Aim {
        rt::GridPosition cell;
        Place place;

        bool operator==(const Aim&) const = default;
    };

    Place current_place() const { return {state_.instrument, state_.bar, state_.octave}; }
    std::optional<Aim> aim_at(rt::Point position) const;

    const AppState& state_;
    const Stage& stage_;
    SongGrids& song_;
    SongStore& store_;
    Place drawn_{current_place()};  ///< As the grid was last drawn.
    std::optional<Aim> clicked_;
};

}  // namespace zemblo
