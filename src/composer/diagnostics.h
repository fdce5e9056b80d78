#pragma once

#include "composer/app_screen.h"
#include "composer/stage.h"
#include "services/ad_control.h"

namespace zemblo {

/// The figures that are written over the composer while the developer flag is on. Add it last.
void add_diagnostics(Stage& stage, const AppState& state, const DisplaySetup& setup, const AdControl& ads);

}  // namespace zemblo
