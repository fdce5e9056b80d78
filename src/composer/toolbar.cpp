/*
 * Turns a short description of each tool into a stage button that shows in every view. A button
 * has an immediate press, which drives the transport, clipboard or mute, and a deferred part,
 * which updates the highlights. The actions hold references to the state and services passed in,
 * so those must outlive the buttons.
 */
#include "composer/toolbar.h"

#include "composer/pictures.h"

namespace zemblo {
namespace {

struct ToolButton {
    layout::Tool tool;
    // The address of the referenced picture goes into the stage's button, not that of this member.
    // A ToolButton may therefore be a temporary, but its pictures must live as long as the button.
    const rt::Picture& picture;
    const rt::Picture& caption;
    double caption_scale = 0.9;
    bool stops_clocks = false;
    Button::Action press;
    Button::Action deferred{};  ///< Lights its own highlight, unless given.
};

void add_tool(Stage& stage, const AppState& state, Highlights& highlights, const ToolButton& button) {
    const layout::Tool tool = button.tool;
    // The three on the right act on the current instrument alone, and wear its colour.
    const auto tint = [&state, tool] {
        // This relies on the order of layout::Tool: a tool placed at or after mute_inst takes the
        // instrument's colour. The instrument is looked up whenever the tint is asked for, so the
        // colour follows a change of instrument.
        return tool >= layout::mute_inst ? instruments[state.instrument].colour : colour_w;
    };
    stage.add(every_view, Button{
                              .picture = &button.picture,
                              .position = layout::tool_position(tool),
                              .look = swells_in_front,
                              .caption = Caption{.picture = &button.caption,
                                                 .scale = [scale = button.caption_scale] { return scale; },
                                                 .tint = tint},
                              .stops_clocks = button.stops_clocks,
                              .press = button.press,
                              .deferred = button.deferred ? button.deferred
                                                          : [&highlights, tool] { highlights.light(tool); },
                          });
}

}  // namespace

void add_toolbar(Stage& stage, AppState& state, Transport& transport, Clipboard& clipboard, Mute& mute,
                 Highlights& highlights) {
    const auto add = [&](const ToolButton& button) { add_tool(stage, state, highlights, button); };
    // Builds a press that sets the loop mode before it starts or stops the transport, so the
    // action runs with the new mode already in place. The flag and the method pointer are captured
    // by value because they are gone once with_loop returns.
    const auto with_loop = [&transport](bool loop, void (Transport::*action)()) {
        return [&transport, loop, action] {
            transport.set_loop(loop);
            (transport.*action)();
        };
    };

    add({
        .tool = layout::play_all,
        .picture = pictures::btn_play_all,
        .caption = pictures::play_label,
        .stops_clocks = true,
        .press = with_loop(false, &Transport::timeline_play_all),
    });
    add({
        .tool = layout::play_all_bar,
        .picture = pictures::btn_play_all_bar,
        .caption = pictures::playloop_label,
        .stops_clocks = true,
        .press = with_loop(true, &Transport::timeline_play_all),
    });
    // Stopping also turns the loop off, and it clears the toolbar's highlights instead of lighting
    // its own.
    add({
        .tool = layout::stop,
        .picture = pictures::btn_stop,
        .caption = pictures::stop_label,
        .stops_clocks = true,
        .press = with_loop(false, &Transport::timeline_stop),
        .deferred = [&] { highlights.hide_toolbar(); },
    });
    // Does not go through with_loop, so nothing here touches the loop mode.
    add({
        .tool = layout::rewind,
        .picture = pictures::btn_rewind,
        .caption = pictures::rewind_label,
        .stops_clocks = true,
        .press = [&] { transport.timeline_rewind(); },
        .deferred = [&] { highlights.hide_toolbar(); },
    });
    add({
        .tool = layout::copy,
        .picture = pictures::btn_copy,
        .caption = pictures::copy_label,
        .press =
            [&] {
                // Paste tests this flag, and while it is false a press on paste leaves the
                // clipboard alone.
                state.copydone = true;
                clipboard.copy();
            },
    });
    add({
        .tool = layout::paste,
        .picture = pictures::btn_paste,
        .caption = pictures::paste_label,
        .press =
            [&] {
                if (state.copydone) clipboard.paste();
            },
    });
    add({
        .tool = layout::mute_inst,
        .picture = pictures::btn_mute_inst,
        .caption = pictures::mute_label,
        .caption_scale = 1,
        .press = [&] { mute.timeline_mute_inst(); },
        .deferred =
            [&] {
                // Muting replaces the default deferred action, so it lights nothing itself and
                // puts out the highlights of the two buttons that play the current instrument.
                highlights.hide(layout::play_inst);
                highlights.hide(layout::play_inst_bar);
            },
    });
    add({
        .tool = layout::play_inst_bar,
        .picture = pictures::btn_play_inst_bar,
        .caption = pictures::playinstloop_label,
        .stops_clocks = true,
        .press = with_loop(true, &Transport::timeline_play),
    });
    add({
        .tool = layout::play_inst,
        .picture = pictures::btn_play,
        .caption = pictures::playinst_label,
        .stops_clocks = true,
        .press = with_loop(false, &Transport::timeline_play),
    });
}

}  // namespace zemblo
