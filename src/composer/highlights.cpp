/*
 * Creates the thirteen rings hidden and then only switches their visibility. The nine on the
 * toolbar change when other code calls in, while the four on the instrument screen are set every
 * frame from the view. No separate record is kept of what is lit: the visible flag of a ring is
 * the state, and the mute query reads it back.
 */
#include "composer/highlights.h"

#include "composer/pictures.h"

namespace zemblo {
namespace {

// The order must be that of layout::Tool, because the index alone ties a name to its place: entry
// 6 is the mute ring, as mute_inst is 6.
constexpr std::array<const char*, layout::tool_count> toolbar_names{
    "inst_btn_play_all_highlight",  "inst_btn_play_all_bar_highlight",  "inst_btn_stop_highlight",
    "inst_btn_rewind_highlight",    "inst_btn_copy_highlight",          "inst_btn_paste_highlight",
    "inst_btn_mute_inst_highlight", "inst_btn_play_inst_bar_highlight", "inst_btn_play_inst_highlight",
};

rt::Object& add_ring(Stage& stage, const char* name, const rt::Picture& picture, rt::Point position,
                     double scale) {
    return stage.add(every_view, rt::Object{
                                     .name = name,
                                     .picture = &picture,
                                     .position = position,
                                     .depth = layout::highlight_depth,
                                     .frame_speed = 0.25,
                                     .scale = scale,
                                     .visible = false,
                                 });
}

}  // namespace

Highlights::Highlights(Stage& stage, const AppState& state) {
    for (int tool = 0; tool < layout::tool_count; ++tool) {
        const rt::Point position = layout::tool_position(static_cast<layout::Tool>(tool));
        toolbar_[tool] = &add_ring(stage, toolbar_names[tool], pictures::toolbar_highlight, position, 0.5);
    }

    const layout::StepperPlace volume = layout::instvol_stepper;
    // The empty position is a placeholder, as the ring is moved to the current instrument's icon
    // every frame.
    rt::Object* icon = &add_ring(stage, "inst_inst_icon_highlight", pictures::btn_highlight, {}, 1.05);
    const std::array rings{
        icon,
        &add_ring(stage, "inst_inst_btn_highlight", pictures::btn_highlight, layout::btn_inst, 1),
        &add_ring(stage, "inst_inst_vol_up_highlight", pictures::stepper_highlight, volume.up, 0.33),
        &add_ring(stage, "inst_inst_vol_down_highlight", pictures::stepper_highlight, volume.down, 0.33),
    };
    // This has to run in the other views too, or the rings would stay lit after the instrument
    // screen is left. The array is copied into the callback because the local one ends with the
    // constructor.
    stage.each_frame(every_view | View::working, [&state, icon, rings] {
        icon->position = layout::icon_position(state.instrument);
        for (rt::Object* ring : rings) ring->visible = state.viewgrid == View::instrument_screen;
    });
}

// This also puts out the mute ring, so mute_shown() is false after lighting any other tool.
// tool_count is not a valid argument, as it lies one past the end.
void Highlights::light(layout::Tool tool) {
    hide_toolbar();
    toolbar_[tool]->visible = true;
}

void Highlights::hide_toolbar() {
    for (rt::Object* ring : toolbar_) ring->visible = false;
}

}  // namespace zemblo
