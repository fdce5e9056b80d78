#pragma once

#include "composer/highlights.h"
#include "model/clipboard.h"
#include "playback/transport.h"

namespace zemblo {

/// The nine buttons along the foot of every view: the transport, copy and paste, and mute.
void add_toolbar(Stage& stage, AppState& state, Transport& transport, Clipboard& clipboard, Mute& mute,
                 Highlights& highlights);

}  // namespace zemblo
