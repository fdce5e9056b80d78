#pragma once

#include "composer/hints.h"
#include "composer/stage.h"

namespace zemblo {

/// Covers the composer with a hint card while a slot loads or a clear runs.
class WorkingOverlay {
public:
    WorkingOverlay(rt::Screen& screen, Stage& stage, AppState& state, Hints& hints,
                   const DisplaySetup& setup);

    /// Asks for the overlay. From here until it has gone nothing else can happen: what other buttons have
    /// deferred runs now, and touches are ignored.
    void begin();
    bool in_the_way() const { return state_.viewgrid == View::working || stage_.shown() == View::working; }

    void draw_overlay(rt::DisplayList& list) const;

private:
    rt::Screen& screen_;
    const Stage& stage_;
    AppState& state_;
    Hints& hints_;
    const DisplaySetup& setup_;
};

}  // namespace zemblo
