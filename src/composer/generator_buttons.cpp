/*
 * Puts four buttons on the grid views: two write a line of music, and two step the scale and the
 * key. Each works in two parts, a press and a deferred action that logs the event and then changes
 * the view. The line buttons end on the master grid, the selectors on the viewer grid. Once a
 * frame the selectors and the row marks are set again from the shared state, so a change of scale
 * or key from elsewhere shows as well. The callbacks hold this object's address, so it must not
 * move while the stage uses them.
 */
#include "composer/generator_buttons.h"

#include <fmt/core.h>

#include "composer/look.h"
#include "composer/pictures.h"

namespace zemblo {
namespace {

constexpr int rest_depth = -999;

}  // namespace

// The selectors are made in the initializer list because references have to be bound there.
// add_selector uses stage_, so stage_ must stay declared ahead of btn_rule_ and btn_key_ in the
// class.
GeneratorButtons::GeneratorButtons(Stage& stage, AppState& state, Generator& generator, Transport& transport,
                                   Analytics& analytics)
    : stage_(stage),
      state_(state),
      transport_(transport),
      analytics_(analytics),
      btn_rule_(add_selector(
          {
              .picture = &pictures::btn_rule,
              .position = {108, 960},
              .caption = Caption{.picture = &pictures::rule_label,
                                 .frame = [&state] { return int{state.rule}; },
                                 .tint = [&state] { return look::ink_on_tinted(notes[state.key].colour); }},
          },
          " RULE CHANGE", [&] { state.rule = state.rule + 1; })),
      btn_key_(add_selector({.picture = &pictures::btn_key, .position = {282, 960}}, " KEY CHANGE",
                            [&] { state.key = state.key + 1; })) {
    add_line_button(pictures::btn_rhythm_new, {108, 780}, " ZEMBLO-RHYTHM", [&] { generator.rhythm_key(); });
    add_line_button(pictures::btn_solo_new, {282, 780}, " ZEMBLO-SOLO", [&] { generator.solo_key(); });

    for (int row = 0; row < vgrid_height; ++row) {
        // The names count from 1 and the rows from 0, so row 10 is "key_ind_11" and lies at 98 +
        // 1001 = 1099. Only the address is kept here, for apply_key to use.
        key_ind_[row] = &stage.add(View::viewer_grid, rt::Object{
                                                          .name = fmt::format("key_ind_{}", row + 1),
                                                          .picture = &pictures::key_highlight,
                                                          .position = {415, 98 + 100.1 * row},
                                                          .depth = -900,
                                                          .opacity = 0.75,
                                                      });
    }
    // The selectors and marks are added without the frame, tint or visibility that fits the state;
    // this call supplies them.
    stage.each_frame(grid_views, [this] { apply_key(); });
}

void GeneratorButtons::add_line_button(const rt::Picture& picture, rt::Point position, const char* label,
                                       Button::Action generate) {
    // The rewind belongs to the press, so it comes before the generating, which waits for the
    // deferred part.
    stage_.add(grid_views, Button{
                               .picture = &picture,
                               .position = position,
                               .depth = rest_depth,
                               .look = swells_in_front,
                               .delay = next_frame,
                               .stops_clocks = true,
                               .press = [this] { transport_.rewind_to_start(); },
                               .deferred =
                                   [this, label, generate = std::move(generate)] {
                                       // The instrument is read when the deferred part runs, and
                                       // logged before the generator gets to work.
                                       analytics_.instrument_event(state_.instrument, label);
                                       generate();
                                       state_.show(View::master_grid);
                                   },
                           });
}

// Overwrites the depth, look, press and deferred action of the button it is given, so a caller's
// own values for these are lost. The step is taken on the press, ahead of the change of view.
rt::Object& GeneratorButtons::add_selector(Button button, const char* label, Button::Action step) {
    button.depth = rest_depth;
    button.look = swells_in_front;
    button.press = std::move(step);
    // Only the pointer to the label is copied, so the text must last as long as the button. String
    // literals do.
    button.deferred = [this, label] {
        analytics_.instrument_event(state_.instrument, label);
        state_.show(View::viewer_grid);
    };
    return stage_.add(grid_views, std::move(button));
}

void GeneratorButtons::apply_key() {
    btn_rule_.frame = state_.rule;
    // The caption picks its ink from this same colour, so the two have to follow the same key.
    btn_rule_.tint = notes[state_.key].colour;
    btn_key_.frame = state_.key;
    for (int row = 0; row < vgrid_height; ++row)
        key_ind_[row]->visible = row_in_scale(row, state_.rule, state_.key);
}

}  // namespace zemblo
