#pragma once

#include <optional>

#include "composer/stage.h"
#include "model/song_store.h"
#include "runtime/touch.h"

namespace zemblo {

/// Turns a touch that begins and ends on one cell of the viewer grid into an edit, saved at once.
class CellEditor {
public:
    CellEditor(const AppState& state, const Stage& stage, SongGrids& song, SongStore& store)
        : state_(state), stage_(stage), song_(song), store_(store) {}

    void step(const rt::Touch& touch);
    /// The touch under way will edit nothing.
    void drop_touch() { clicked_.reset(); }

private:
    std::optional<rt::GridPosition> cell_at(rt::Point position) const;

    const AppState& state_;
    const Stage& stage_;
    SongGrids& song_;
    SongStore& store_;
    std::optional<rt::GridPosition> clicked_;
};

}  // namespace zemblo
