#pragma once

#include <ostream>
#include <vector>

#include "model/song_grids.h"

namespace zemblo {

/// A cell that is not empty.
struct Note {
    int step = 0;
    int row = 0;
    Cell cell = Cell::start;

    bool operator==(const Note&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Note& note) {
        return out << (note.cell == Cell::hold ? "hold" : "start") << " at step " << note.step << ", row "
                   << note.row;
    }
};

/// Step by step, and each step from the top.
template <class Grid>
std::vector<Note> notes_in(const Grid& grid) {
    std::vector<Note> found;
    Grid::for_each_position([&](int step, int row) {
        if (grid.at(step, row) != Cell::empty) found.push_back({step, row, grid.at(step, row)});
    });
    return found;
}

}  // namespace zemblo
