/*
 * Adds the steppers for tempo, master volume and instrument volume to the stage. A press leads to
 * step_and_save, which changes a level in the app state and then saves; the numbers are read from
 * that same state each time they are asked for, so no copy can fall behind. The callbacks refer to
 * the state and the store, which must outlive them.
 */
#include "composer/level_steppers.h"

#include <fmt/core.h>

#include "composer/look.h"
#include "composer/pictures.h"
#include "composer/stepper_panel.h"

namespace zemblo {
namespace {

template <int Lowest>
std::string shown(Level<Lowest> level) {
    // Two is only the least width: a single digit is padded with a space, and 100 keeps its three
    // digits.
    return fmt::format("{:2}", level.percent());
}

// Every step saves, or the next load would quietly take it back.
template <int Lowest>
void step_and_save(Level<Lowest>& level, int by, SongStore& store) {
    level.step(by);
    store.save_new();
}

// The callbacks are bound to one level for good, which suits those that don't change with the
// instrument.
template <int Lowest>
void add_level_panel(Stage& stage, StepperPanel::Title title, layout::StepperPlace place,
                     const std::string& name, Level<Lowest>& level, SongStore& store) {
    add_stepper_panel(stage,
                      {
                          .title = title,
                          .place = place,
                          .number = [&] { return shown(level); },
                          .down = {.name = name + "_down", .press = [&] { step_and_save(level, -1, store); }},
                          .up = {.name = name + "_up", .press = [&] { step_and_save(level, +1, store); }},
                      });
}

/// The instrument's volume is in every view: large beside the grids, and small in the column of panels.
struct VolumeLayout {
    layout::StepperPlace place;
    double scale;
    double sign_scale;
};

VolumeLayout volume_layout(View view) {
    if (grid_views.contains(view)) return {{{2310, 748}, {2390, 840}, {2655, 840}}, 1.4, 1.35};
    return {layout::instvol_stepper, 1, 0.95};
}

// Unlike the panels above, this looks the level up at each press and each painting, as the current
// instrument can change in between.
void add_instrument_volume(Stage& stage, AppState& state, SongStore& store) {
    const auto add_end = [&](const char* name, const rt::Picture& sign, int by) -> rt::Object& {
        // The step is copied into the press callback because the parameter is gone by the time of
        // a press.
        return stage.add(
            every_view,
            Button{
                .name = name,
                .picture = &pictures::pale_stepper,
                .depth = -999,
                .look = {.depth = layout::highlight_depth - 1},
                .caption = Caption{.picture = &sign,
                                   .scale = [&state] { return volume_layout(state.viewgrid).sign_scale; },
                                   .tint = [&state] { return instruments[state.instrument].colour; }},
                .press = [&state, &store,
                          by] { step_and_save(state.instrumentvol[state.instrument], by, store); },
            });
    };
    rt::Object& backing = stage.add(every_view, rt::Object{.picture = &pictures::vol_bg, .depth = -992});
    rt::Object& down = add_end("btn_instvol_down", pictures::instvol_down_label, -1);
    rt::Object& up = add_end("btn_instvol_up", pictures::instvol_up_label, +1);

    // The three objects are added without a position and get it here, so one set serves both
    // layouts.
    stage.each_frame(every_view, [&] {
        const VolumeLayout now = volume_layout(state.viewgrid);
        backing.position = now.place.panel;
        down.position = now.place.down;
        up.position = now.place.up;
        backing.scale = down.scale = up.scale = now.scale;
    });
    stage.paint(every_view, [&](rt::DisplayList& list) {
        // Taking the centre from the backing keeps the number inside the panel at either scale.
        list.draw(rt::Text{shown(state.instrumentvol[state.instrument]), &look::font0,
                           backing.drawn_area().centre()});
    });
}

}  // namespace

void add_level_steppers(Stage& stage, AppState& state, SongStore& store) {
    add_level_panel(stage, StepperPanel::tempo, layout::tempo_stepper, "btn_tempo", state.tempo, store);
    add_level_panel(stage, StepperPanel::master, layout::mastervol_stepper, "btn_mastervol",
                    state.mastervolume, store);
    add_instrument_volume(stage, state, store);
}

}  // namespace zemblo
