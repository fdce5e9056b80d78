#pragma once

#include "composer/app_screen.h"
#include "model/song_store.h"
#include "services/analytics.h"

namespace zemblo {

/// A run of picture pages. Tapping through them gives the course; Next also goes on to the extra tips.
class TutorialScreen final : public AppScreen {
public:
    static constexpr int course_pages = 24;

    TutorialScreen(AppState& state, SongStore& store, Analytics& analytics, GoTo go_to);

private:
    /// False if that was the last page.
    bool turn_page();
    void mark_seen();

    AppState& state_;
    SongStore& store_;
    GoTo go_to_;
    rt::Object& page_;
};

}  // namespace zemblo
