/*
 * Wires the composer's parts around one app state and one stage, then drives them frame by frame.
 * A control changes the state and raises screenswitch; arrange() sees that, and build_view() shows
 * the new view and does what entering it calls for. Moves to other screens go through go_to_,
 * which marks the screen as leaving until leave() resets it. Clearing and the ad control call back
 * through the private Host interfaces, to stop or rewind playback among other things.
 */
#include "composer/composer_screen.h"

#include "composer/backdrop.h"
#include "composer/diagnostics.h"
#include "composer/grid_painting.h"
#include "composer/help_buttons.h"
#include "composer/level_steppers.h"
#include "composer/note_labels.h"
#include "composer/social_row.h"
#include "composer/song_slots.h"
#include "composer/toolbar.h"

namespace zemblo {

// Members are built in the order the header declares them, and later ones take references to
// earlier ones, so playback_ must stay ahead of the parts that use its transport, voices or mute.
// The stage's callback names playback_, which is built after the stage, so nothing may call it
// before then.
ComposerScreen::ComposerScreen(Model& model, Services& services, Hints& hints, rt::Audio& audio,
                               const SampleSet& samples, rt::Random& random, GoTo go_to)
    : state_(model.state),
      store_(model.store),
      services_(services),
      go_to_([this, go_to = std::move(go_to)](ScreenId id) {
          // Set before the move is asked for, since the move waits for the frame's end and
          // can_break_for_ad() must refuse a break until then.
          leaving_ = true;
          go_to(id);
      }),
      stage_(*this, [this] { playback_.clock.stop(); }),
      highlights_(stage_, state_),
      icon_tints_(stage_),
      playback_(state_, model.song, audio, samples, icon_tints_, highlights_),
      clearing_(state_, model.song, store_, *this),
      generator_(state_, model.song, store_, model.clipboard, random),
      cell_editor_(state_, stage_, model.song, store_),
      overlay_(*this, stage_, state_, hints, setup()),
      instrument_picker_(stage_, state_, store_, playback_.voices, playback_.mute, icon_tints_),
      navigation_(stage_, state_, model.song, store_, playback_.transport, highlights_),
      clear_flow_(stage_, state_, clearing_, playback_.transport, highlights_, overlay_),
      generator_buttons_(stage_, state_, generator_, playback_.transport, services.analytics) {
    Transport& transport = playback_.transport;
    add_backdrop(stage_, state_);
    add_grid_painting(stage_, state_, model.song);
    add_note_labels(stage_, state_, playback_.preview);
    add_toolbar(stage_, state_, transport, model.clipboard, playback_.mute, highlights_);
    add_level_steppers(stage_, state_, store_);
    add_song_slots(stage_, state_, store_, clearing_, transport, overlay_, services.analytics);
    add_help_buttons(stage_, transport, hints, services.more_apps, services.ad_control.countdown(),
                     services.analytics, go_to_);
    add_social_row(stage_, setup(), services.links);
    add_diagnostics(stage_, state_, setup(), services.ad_control);

    // Added last, so that it paints over the buttons of its own depth.
    add({.name = "control", .depth = layout::control_depth, .on_draw = [this](rt::DisplayList& list) {
             stage_.draw(list);
         }});
    stage_.arrange();
}

void ComposerScreen::step(const rt::Touch& touch) {
    // A note label clears `playing` for two frames, and a step can fall in them.
    if (state_.playing || playback_.clock.running()) state_.rate_sample() = 0.00006 * rt::frame_microseconds;
    if (touch.pressed) services_.ad_control.countdown().arm();
    cell_editor_.step(touch);
    // Comes after the cell editor because it may call back into break_for_ad(), which drops the
    // touch. A release in this frame has made its edit by then.
    services_.ad_control.step(*this);
}

void ComposerScreen::arrange() {
    if (state_.firstload) go_to_(ScreenId::tutorial);
    // The view is switched before the stage is arranged, so that the arranging is done for the new
    // view.
    if (state_.screenswitch) build_view();
    stage_.arrange();
}

void ComposerScreen::build_view() {
    const View view = state_.viewgrid;
    // Lowered first, so that a switch asked for by anything called below is kept for the next
    // frame and not lost.
    state_.screenswitch = false;
    stage_.show(view);
    if (!clear_views.contains(view)) services_.ad_control.countdown().arm();

    Analytics& analytics = services_.analytics;
    switch (view) {
        case View::viewer_grid:
        case View::master_grid:
            analytics.screen_view(view == View::viewer_grid ? "GameRoom-ViewerGrid" : "GameRoom-Mastergrid");
            analytics.screen_view(instruments[state_.instrument].name);
            break;
        case View::instrument_screen: analytics.screen_view("GameRoom-InstScreen"); break;
        case View::clear_screen:
            state_.playing = false;
            playback_.clock.stop();
            analytics.screen_view("GameRoom-ClearScreen");
            break;
        case View::working:
            timeline_stop();
            highlights_.hide_toolbar();
            break;
        default: break;
    }
}

void ComposerScreen::leave() {
    // The screen is used again after a visit elsewhere, and a flag left up would keep refusing ad
    // breaks.
    leaving_ = false;
    playback_.clock.stop();
    timeline_stop();
    cell_editor_.drop_touch();
}

// The rewind could move `bar` from under a clear that the user is about to confirm, and a button
// that is half way through its press could be leading to another screen.
bool ComposerScreen::can_break_for_ad() const {
    // Tests the view asked for, not the one on show, so breaks are refused as soon as a clear view
    // is requested.
    return !(clear_views | View::working).contains(state_.viewgrid) && !timers_running() && !leaving_;
}

// Checks nothing itself, so can_break_for_ad() has to have agreed first. The touch is dropped so
// that a release after the break cannot complete an edit begun before it.
void ComposerScreen::break_for_ad() {
    playback_.clock.stop();
    highlights_.hide_toolbar();
    cell_editor_.drop_touch();
    // Save before rewinding: the rewind may move to another bar and refill the window.
    store_.save_new();
    playback_.transport.timeline_rewind();
}

}  // namespace zemblo
