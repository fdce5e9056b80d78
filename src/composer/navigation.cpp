#include "composer/navigation.h"

#include "composer/pictures.h"

namespace zemblo {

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

// It shows the way to the next bar once, and goes when it has been used. It takes touches on its disc alone,
// so every touch that reaches it is one on its middle.
void Navigation::add_pane() {
    Button pane{
        .picture = &pictures::btn_nav_glass_bg,
        .position = {195, 1138},
        .look = {.scale = 1.25},
        .stops_clocks = true,
        .press =
            [this] {
                stage_.remove(*pane_);
                go_to_bar(state_.bar + 1);
            },
        .deferred = [this] { reload(); },
    };
    pane_ = &stage_.add(grid_views | confirm_views, std::move(pane));
    pane_->round = true;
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
