/*
 * Sets up the objects of the working view once, then shows them on request. A call to begin
 * settles pending timers, picks a hint and asks for the view; draw_overlay adds the heading and
 * hint only once the stage really shows it.
 */
#include "composer/working_overlay.h"

#include "composer/look.h"
#include "composer/pictures.h"

namespace zemblo {

WorkingOverlay::WorkingOverlay(rt::Screen& screen, Stage& stage, AppState& state, Hints& hints,
                               const DisplaySetup& setup)
    : screen_(screen), stage_(stage), state_(state), hints_(hints), setup_(setup) {
    stage.add(
        View::working,
        rt::Object{
            .picture = &pictures::working_bg, .depth = layout::cover_depth, .scale = 2, .backing = true});
    rt::Object& card =
        stage.add(View::working, rt::Object{.picture = &pictures::hint_bg, .depth = layout::cover_depth});
    // The card is centred again on each frame, so it follows a change in the canvas.
    stage.each_frame(View::working, [&] { card.position = setup.canvas.centre(); });

    // The hint without a card. No view shows it.
    stage.add({}, rt::Object{
                      .name = "btn_working_cell",
                      .position = {1368, 950},
                      .depth = layout::highlight_depth,
                      .on_draw =
                          [&](rt::DisplayList& list) {
                              list.draw(
                                  {state.hinttxt, &look::font1, setup.display.centre() - rt::Point{0, 100}},
                                  rt::Layer::overlay);
                          },
                  });
}

void WorkingOverlay::begin() {
    // Timers finish before the view is set. If one of them asks for another view, the request
    // below still has the last word.
    screen_.finish_timers();
    hints_.hint();
    state_.show(View::working);
}

void WorkingOverlay::draw_overlay(rt::DisplayList& list) const {
    if (stage_.shown() != View::working) return;
    // Centred across and an eighth of the way down: on a 1600 by 800 display this is (800, 100).
    const rt::Point heading{setup_.display.width / 2, setup_.display.height / 8};
    list.draw({"Please wait#saving/loading", &look::font1, heading, 1.5 * setup_.dpxm}, rt::Layer::overlay);
    hints_.draw(list, setup_);
}

}  // namespace zemblo
