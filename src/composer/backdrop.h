#pragma once

#include "composer/stage.h"

namespace zemblo {

/// The backings that the views stand on.
void add_backdrop(Stage& stage, const AppState& state);

}  // namespace zemblo
