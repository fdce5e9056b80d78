#pragma once

#include <array>

#include "composer/stage.h"
#include "generator/generator.h"
#include "playback/transport.h"
#include "services/analytics.h"

namespace zemblo {

/// Rhythm and solo, the scale and key that steer them, and the marks on the scale's rows.
class GeneratorButtons {
public:
    GeneratorButtons(Stage& stage, AppState& state, Generator& generator, Transport& transport,
                     Analytics& analytics);

private:
    void add_line_button(const rt::Picture& picture, rt::Point position, const char* label,
                         Button::Action generate);
    rt::Object& add_selector(Button button, const char* label, Button::Action step);
    /// Brings the two selectors and the marks in line with the scale and the key.
    void apply_key();

    Stage& stage_;
    AppState& state_;
    Transport& transport_;
    Analytics& analytics_;
    rt::Object& btn_rule_;
    rt::Object& btn_key_;
    std::array<rt::Object*, vgrid_height> key_ind_{};  ///< One for each row.
};

}  // namespace zemblo
