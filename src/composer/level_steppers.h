#pragma once

#include "composer/stage.h"
#include "model/song_store.h"

namespace zemblo {

/// The steppers of the tempo, the master volume and the current instrument's volume.
void add_level_steppers(Stage& stage, AppState& state, SongStore& store);

}  // namespace zemblo
