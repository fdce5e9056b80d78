#pragma once

#include "composer/hints.h"
#include "composer/side_screen.h"
#include "services/links.h"

namespace zemblo {

/// The current hint on a card, with the links to our pages around it.
class HintScreen final : public SideScreen {
public:
    HintScreen(AppState& state, SongStore& store, const Hints& hints, Links& links, Analytics& analytics,
               const GoTo& go_to);

    void draw_overlay(rt::DisplayList& list) const override { hints_.draw(list, setup()); }

private:
    const Hints& hints_;
};

}  // namespace zemblo
