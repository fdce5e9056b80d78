#pragma once

#include "composer/hints.h"
#include "composer/stage.h"
#include "playback/transport.h"
#include "services/ad_countdown.h"
#include "services/more_apps.h"

namespace zemblo {

/// Help, Hint and more apps: the three buttons that lead away from the song.
void add_help_buttons(Stage& stage, Transport& transport, Hints& hints, MoreApps& more_apps,
                      AdCountdown& countdown, Analytics& analytics, const GoTo& go_to);

}  // namespace zemblo
