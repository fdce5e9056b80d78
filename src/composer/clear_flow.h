#pragma once

#include "composer/highlights.h"
#include "composer/working_overlay.h"
#include "model/clearing.h"
#include "playback/transport.h"

namespace zemblo {

/// The three steps to a clear: the clear button, the choice of what to clear, and the confirmation.
class ClearFlow {
public:
    ClearFlow(Stage& stage, AppState& state, Clearing& clearing, Transport& transport, Highlights& highlights,
              WorkingOverlay& overlay);

private:
    void add_clear_button(Transport& transport, Highlights& highlights);
    void add_choices();
    void add_confirmation(Clearing& clearing, WorkingOverlay& overlay);

    Stage& stage_;
    AppState& state_;
    ClearWhich clearwhich_ = ClearWhich::bar;
};

}  // namespace zemblo
