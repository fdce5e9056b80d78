#pragma once

#include "composer/app_screen.h"
#include "composer/stage.h"
#include "services/links.h"

namespace zemblo {

/// The four link buttons in the strip at the foot of a tall canvas.
void add_social_row(Stage& stage, const DisplaySetup& setup, Links& links);

}  // namespace zemblo
