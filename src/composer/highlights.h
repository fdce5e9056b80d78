#pragma once

#include <array>

#include "composer/stage.h"
#include "playback/mute.h"

namespace zemblo {

/// The pulsing rings. Nine show what the toolbar last did. Four more pick out, on the instrument screen,
/// what belongs to the current instrument.
class Highlights final : public Mute::Highlight {
public:
    Highlights(Stage& stage, const AppState& state);

    /// Shows one of the toolbar's, and hides the other eight.
    void light(layout::Tool tool);
    void hide(layout::Tool tool) { toolbar_[tool]->visible = false; }
    void hide_toolbar();

    void show_mute(bool shown) override { toolbar_[layout::mute_inst]->visible = shown; }
    bool mute_shown() const override { return toolbar_[layout::mute_inst]->visible; }

private:
    std::array<rt::Object*, layout::tool_count> toolbar_{};
};

}  // namespace zemblo
