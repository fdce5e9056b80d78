/*
 * Shows one picture object whose frame is the current page, and moves to the composer when the
 * user finishes or skips. Taps on the page and the Next button both advance through turn_page, but
 * they end at different pages.
 */
#include "composer/tutorial_screen.h"

#include "composer/button.h"
#include "composer/pictures.h"

namespace zemblo {

TutorialScreen::TutorialScreen(AppState& state, SongStore& store, Analytics& analytics, GoTo go_to)
    : state_(state),
      store_(store),
      go_to_(std::move(go_to)),
      page_(add({.picture = &pictures::tut_1, .position = {366, 60}, .depth = -990})) {
    add({.picture = &pictures::page_bg, .backing = true});

    page_.on_press = [this](rt::Point) {
        // The page is turned before the test, so the tap that moves from frame 23 to 24 leaves.
        // Past frame 24, reached with Next, taps go on to the last page.
        if (turn_page() && page_.frame != course_pages) return;
        mark_seen();
        go_to_(ScreenId::composer);
    };

    add_button(*this, {
                          .picture = &pictures::btn_tut_next,
                          .position = {2550, 1380},
                          .deferred =
                              [this] {
                                  // Each press of Next marks the tutorial as seen, whereas a tap
                                  // does so only on leaving.
                                  mark_seen();
                                  if (!turn_page()) go_to_(ScreenId::composer);
                              },
                      });

    // While firstload is still set there is no Skip button.
    if (state.firstload) return;
    add_button(*this, {
                          .picture = &pictures::btn_tut_skip,
                          .position = {2525, 100},
                          .depth = layout::cover_depth,
                          .press =
                              [this, &analytics] {
                                  page_.active = false;
                                  analytics.screen_view("GameRoom-TutSkipped");
                              },
                          .deferred = [this] { go_to_(ScreenId::composer); },
                      });
}

bool TutorialScreen::turn_page() {
    // Frames count from 0, so the last page is frames - 1.
    if (page_.frame + 1 == pictures::tut_1.frames) return false;
    ++page_.frame;
    return true;
}

void TutorialScreen::mark_seen() {
    state_.firstload = false;
    store_.save_master();
}

}  // namespace zemblo
