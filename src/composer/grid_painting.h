#pragma once

#include "composer/stage.h"
#include "model/song_grids.h"

namespace zemblo {

/// The cells of the viewer grid and the master grid, and the marks that show the user's place in them.
void add_grid_painting(Stage& stage, const AppState& state, const SongGrids& song);

}  // namespace zemblo
