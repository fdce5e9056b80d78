#pragma once

#include "composer/stage.h"
#include "playback/preview.h"

namespace zemblo {

/// The twelve labels beside the viewer grid. A press on one plays its row's note.
void add_note_labels(Stage& stage, const AppState& state, Preview& preview);

}  // namespace zemblo
