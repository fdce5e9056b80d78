#pragma once

#include "composer/highlights.h"
#include "model/song_store.h"
#include "playback/transport.h"

namespace zemblo {

/// Moving about the current instrument: by bar, by octave page, and between the two grids.
class Navigation {
public:
    Navigation(Stage& stage, AppState& state, SongGrids& song, SongStore& store, Transport& transport,
               Highlights& highlights);

private:
    enum class Chevron { right, left, down, up };

    void add_arrow(const rt::Picture& picture, rt::Point position, Chevron chevron, Button::Action move);
    void add_pane();
    void add_mastergrid_button();

    void go_to_bar(Bar bar);
    void go_to_page(Page page);
    void reload();

    Stage& stage_;
    AppState& state_;
    SongGrids& song_;
    SongStore& store_;
    Transport& transport_;
    Highlights& highlights_;
    rt::Object* pane_ = nullptr;
    bool pane_hit_ = false;  ///< By the last touch on the pane.
};

}  // namespace zemblo
