#pragma once

#include <string>
#include <vector>

#include "composer/app_screen.h"
#include "model/app_state.h"
#include "services/service_settings.h"

namespace zemblo {

/// The 21 usage hints, which come round in turn wherever one is shown.
class Hints {
public:
    Hints(AppState& state, const ServiceSettings& settings);

    /// Makes the next hint the current one.
    void hint();
    /// Writes the current one in the middle of the display, where a hint card should be waiting for it.
    void draw(rt::DisplayList& list, const DisplaySetup& setup) const;

private:
    AppState& state_;
    std::vector<std::string> texts_;
};

}  // namespace zemblo
