/*
 * Lays out a card and four link buttons, and leaves the text to the shared hints, which must
 * outlive the screen and be advanced before it opens.
 */
#include "composer/hint_screen.h"

namespace zemblo {

HintScreen::HintScreen(AppState& state, SongStore& store, const Hints& hints, Links& links,
                       Analytics& analytics, const GoTo& go_to)
    : SideScreen(state, store, go_to), hints_(hints) {
    add({.picture = &pictures::hint_bg, .position = {1366, 768}});

    const auto add_link = [&](const rt::Picture& picture, rt::Point position, Link link) {
        add_plain_button(*this, picture, position, [&links, link] { links.open(link); });
    };
    add_link(pictures::stamp, {200, 190}, Link::stamp);
    add_link(pictures::logo, {1366, 190}, Link::logo);
    add_link(pictures::techsupport, {500, 1400}, Link::techsupport);
    add_link(pictures::tw_tweet, {2232, 1400}, Link::tw_tweet);

    // Logged by the constructor, so each screen that is built counts as one view.
    analytics.screen_view("GameRoom-HintScreen");
}

}  // namespace zemblo
