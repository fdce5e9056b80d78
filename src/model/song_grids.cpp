/*
 * Copies notes between the working window and the current instrument's grid, at a corner worked
 * out afresh from the present bar and octave page. cycle_cell changes the window alone, so
 * fold_window has to run before the bar, page or instrument changes. Otherwise the edit lands in
 * another place.
 */
#include "model/song_grids.h"

#include <cassert>

namespace zemblo {
namespace {

[[maybe_unused]] int differences(const Window& a, const Window& b) {
    int count = 0;
    Window::for_each_position([&](int column, int row) { count += a.at(column, row) != b.at(column, row); });
    return count;
}

}  // namespace

Window SongGrids::current_window() const {
    Window window;
    window.copy_from(current(), corner());
    return window;
}

void SongGrids::set_current_window(const Window& window) {
    window.copy_into(current(), corner());
    grid = window;
}

void SongGrids::cycle_cell(rt::GridPosition cell) {
    Cell& value = grid.at(cell.column, cell.row);
    value = value == Cell::empty ? Cell::start : value == Cell::start ? Cell::hold : Cell::empty;
}

void SongGrids::fold_window() {
    assert(differences(grid, current_window()) <= 1 && "the window may be ahead by the newest edit only");
    grid.copy_into(current(), corner());
}

}  // namespace zemblo
