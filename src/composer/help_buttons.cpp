/*
 * Adds three buttons to the instrument screen that open the tutorial, a hint or the other apps.
 * Each press first rewinds the song and logs a screen view, and the deferred action then leads
 * away.
 */
#include "composer/help_buttons.h"

#include "composer/pictures.h"

namespace zemblo {

void add_help_buttons(Stage& stage, Transport& transport, Hints& hints, MoreApps& more_apps,
                      AdCountdown& countdown, Analytics& analytics, const GoTo& go_to) {
    const auto add = [&](const rt::Picture& picture, double x, const char* screen_view,
                         Button::Action lead_away) {
        stage.add(View::instrument_screen, Button{
                                               .picture = &picture,
                                               .position = {x, 1190},
                                               .stops_clocks = true,
                                               .press =
                                                   [&, screen_view] {
                                                       // The name is captured by copy, since it is a
                                                       // parameter of a helper that has returned long
                                                       // before a press. The services are captured by
                                                       // reference and must outlive the button.
                                                       transport.rewind_to_start();
                                                       analytics.screen_view(screen_view);
                                                   },
                                               .deferred = std::move(lead_away),
                                           });
    };

    add(pictures::btn_tut_help, 1210, "GameRoom-TutRequest", [go_to] { go_to(ScreenId::tutorial); });
    add(pictures::btn_hint, 1530, "GameRoom-HintRequest", [&hints, go_to] {
        // The hint is advanced before the screen opens, as the hint screen only draws the current
        // one.
        hints.hint();
        go_to(ScreenId::hint);
    });
    add(pictures::btn_moreapps, 2170, "GameRoom-MoreAppsRequest", [&countdown, &more_apps] {
        countdown.stop();
        more_apps.show();
    });
}

}  // namespace zemblo
