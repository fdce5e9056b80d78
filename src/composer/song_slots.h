#pragma once

#include "composer/working_overlay.h"
#include "model/clearing.h"
#include "playback/transport.h"
#include "services/analytics.h"

namespace zemblo {

/// The stepper that goes through the ten song slots, behind the working overlay.
void add_song_slots(Stage& stage, AppState& state, SongStore& store, Clearing& clearing, Transport& transport,
                    WorkingOverlay& overlay, Analytics& analytics);

}  // namespace zemblo
