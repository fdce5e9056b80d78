#pragma once

#include <cstdint>

#include "model/app_state.h"
#include "runtime/grid.h"

namespace zemblo {

/// An empty cell ends the row's note, a start begins it anew, and a hold lets it sound on.
enum class Cell : std::uint8_t { empty, start, hold };

using InstrumentGrid = rt::Grid<Cell, grid_width, grid_height>;
using Window = rt::Grid<Cell, vgrid_width, vgrid_height>;

/// The notes of the current song slot.
///
/// The working window is a copy of the current bar and octave page of the current instrument, and every save
/// writes it back there. A stale window would put one bar's notes over another's.
class SongGrids {
public:
    explicit SongGrids(const AppState& state) : state_(state) {}

    InstrumentGrid& current() { return grids[state_.instrument]; }
    const InstrumentGrid& current() const { return grids[state_.instrument]; }

    /// The current bar and octave page, as the instrument's grid has them.
    Window current_window() const;
    /// Puts the same notes in the current bar and octave page and in the working window.
    void set_current_window(const Window& window);

    /// The view follow: refills the working window for the user's present place.
    void screen_scroll() { grid = current_window(); }
    /// Steps a cell of the working window from empty to start to hold, and round again.
    void cycle_cell(rt::GridPosition cell);
    /// Writes the working window back to its place.
    void fold_window();

    PerInstrument<InstrumentGrid> grids;
    Window grid;              ///< The working window.
    InstrumentGrid gridtemp;  ///< Scratch: keeps nothing from one use to the next.

private:
    rt::GridPosition corner() const { return window_corner(state_.bar, state_.octave); }

    const AppState& state_;
};

}  // namespace zemblo
