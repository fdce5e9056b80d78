#pragma once

#include "composer/app_screen.h"
#include "composer/button.h"
#include "composer/pictures.h"
#include "model/song_store.h"

namespace zemblo {

/// What the hint screen and the developer screen have in common: a backing, the way back to the composer,
/// and the developer toggle.
class SideScreen : public AppScreen {
protected:
    SideScreen(AppState& state, SongStore& store, const GoTo& go_to) {
        add({.picture = &pictures::page_bg, .backing = true});
        add_button(*this,
                   {
                       .picture = &pictures::btn_hint_back,
                       .position = {1366, 1400},
                       .deferred = [go_to] { go_to(ScreenId::composer); },
                   })
            .frame = 1;
        add_plain_button(*this, pictures::dev, {2580, 130}, [&state, &store, go_to] {
            go_to(ScreenId::developer);
            state.showmsg = !state.showmsg;
            store.save_master();
        });
    }
};

}  // namespace zemblo
