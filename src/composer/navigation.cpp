#include "composer/navigation.h"

#include <cmath>

#include "composer/pictures.h"

namespace zemblo {
namespace {

constexpr rt::Point pane_position{125, 1068};

/// The pane has shrunk towards its corner by the time it is asked, and its face is the disc that fills it
/// then.
bool hits_pane_centre(rt::Point touch) {
    const rt::Rect pressed = pictures::btn_nav_glass_bg.bounds(pane_position, *shrinks.scale);
    const rt::Point offset = touch - pressed.centre();
    return std::hypot(offset.x, offset.y) < pressed.width / 2;
}

}  // namespace

Navigation::Navigation(Stage& stage, AppState& state, SongGrids& song, SongStore& store, Transport& transport,
                       Highlights& highlights)
    : stage_(stage),
      state_(state),
      song_(song),
      store_(store),
      transport_(transport),
      highlights_(highlights) {
    add_arrow(pictures::btn_bar_next, {2535, 165}, Chevron::right, [this] { go_to_bar(state_.bar + 1); });
    add_arrow(pictures::btn_bar_prev, {192, 165}, Chevron::left, [this] { go_to_bar(state_.bar - 1); });
    add_arrow(pictures::btn_octave_up, {195, 525}, Chevron::down, [this] { go_to_page(state_.octave + 1); });
    add_arrow(pictures::btn_octave_down, {2535, 525}, Chevron::up, [this] { go_to_page(state_.octave - 1); });
    add_pane();
    add_mastergrid_button();
}

void Navigation::add_arrow(const rt::Picture& picture, rt::Point position, Chevron chevron,
                           Button::Action move) {
    Caption caption{.picture = &pictures::nav_chevron,
                    .frame = [chevron] { return static_cast<int>(chevron); },
                    .tint = [this] { return instruments[state_.instrument].colour; }};
    stage_.add(grid_views, Button{
                               .picture = &picture,
                               .position = position,
                               .caption = std::move(caption),
                               .stops_clocks = true,
                               .press = std::move(move),
                               .deferred = [this] { reload(); },
                           });
}

// It shows the way to the next bar once, and goes when it has been used. A touch on its rim keeps the bar and
// the pane, but it still stops the song, goes back to the start of the bar, reads the instrument back and
// hides the toolbar's rings.
void Navigation::add_pane() {
    pane_ = &stage_.add(grid_views | confirm_views,
                        Button{
                            .picture = &pictures::btn_nav_glass_bg,
                            .position = pane_position,
                            .look = shrinks,
                            .stops_clocks = true,
                            .press_at =
                                [this](rt::Point touch) {
                                    pane_hit_ = hits_pane_centre(touch);
                                    if (pane_hit_) stage_.remove(*pane_);
                                    go_to_bar(state_.bar + (pane_hit_ ? 1 : 0));
                                },
                            .deferred =
                                [this] {
                                    // A miss keeps the bar, and the master grid shows the grids
                                    // themselves: there is nothing to read back.
                                    if (pane_hit_ || state_.viewgrid != View::master_grid) {
                                        store_.load_new();
                                    }
                                    highlights_.hide_toolbar();
                                },
                        });
}

void Navigation::add_mastergrid_button() {
    stage_.add(every_view, Button{
                               .picture = &pictures::btn_mastergrid,
                               .position = layout::btn_mastergrid,
                               .press =
                                   [this] {
                                       state_.bar = bar_of_step(state_.timelineposition / units_per_step);
                                       song_.screen_scroll();
                                   },
                               .deferred =
                                   [this] {
                                       state_.show(state_.viewgrid == View::master_grid ? View::viewer_grid
                                                                                        : View::master_grid);
                                   },
                           });
}

// Both moves refill the window at once. The reload is some frames off, and a save could come first.

void Navigation::go_to_bar(Bar bar) {
    transport_.timeline_stop();
    state_.bar = bar;
    state_.timelineposition = bar_start(bar);
    song_.screen_scroll();
}

void Navigation::go_to_page(Page page) {
    transport_.timeline_stop();
    state_.octave = page;
    song_.screen_scroll();
}

void Navigation::reload() {
    store_.load_new();
    highlights_.hide_toolbar();
}

}  // namespace zemblo
