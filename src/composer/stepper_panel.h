#pragma once

#include <string>

#include "composer/stage.h"

namespace zemblo {

/// A row of the instrument screen's right-hand column: a titled number between a minus and a plus.
struct StepperPanel {
    enum Title { song, tempo, master };

    Title title;
    layout::StepperPlace place;
    std::function<std::string()> number;
    // The buttons' names and actions. Their look and place are the panel's business.
    Button down;
    Button up;
};

void add_stepper_panel(Stage& stage, StepperPanel panel);

}  // namespace zemblo
