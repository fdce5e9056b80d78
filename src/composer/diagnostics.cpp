/*
 * Writes live figures over the composer on two dark panels: view speeds, resolution and display
 * size on the right, the state of the ads on the left. A single painter is registered for every
 * view, and it reads the developer flag at each painting, so switching the flag takes effect
 * without setting anything up again. The painter holds references to all that it reads, so the
 * state, the setup and the ad control must outlive the stage's use of it.
 */
#include "composer/diagnostics.h"

#include <fmt/core.h>

#include "composer/look.h"

namespace zemblo {
namespace {

constexpr const char* versionnum = "V109X";

/// Whole when it is whole, else with two decimals.
std::string figure(double value) {
    std::string text = fmt::format("{:.2f}", value);
    // The test is on the rounded text, so 59.999 becomes "60.00" and then "60", while 1.5 stays
    // "1.50".
    if (text.ends_with(".00")) text.resize(text.size() - 3);
    return text;
}

void paint_diagnostics(rt::DisplayList& list, const AppState& state, const DisplaySetup& setup,
                       const AdControl& ads) {
    const auto write = [&](rt::Point centre, std::string text, double scale = 1) {
        list.draw(rt::Text{std::move(text), &look::font0, centre, scale});
    };

    // The figures are white, and some fall on paper-coloured buttons.
    list.draw(rt::Box{{2020, 14, 520, 326}, 28, look::night, 0.85});
    write({2280, 50}, versionnum, 0.75);
    write({2280, 100}, figure(state.viewgrid0speed));
    write({2280, 150}, figure(state.viewgrid1speed));
    write({2280, 250}, fmt::format("dpm{}/{}", setup.dpxm, setup.dpym));
    const rt::Size display = setup.display;
    // The ratio comes first: a display of 2000 by 1000 reads "w/h2/2000/1000".
    write({2280, 300}, fmt::format("w/h{}/{}/{}", figure(display.width / display.height),
                                   figure(display.width), figure(display.height)));

    const AdCountdown& countdown = ads.countdown();
    list.draw(rt::Box{{280, 14, 240, 276}, 28, look::night, 0.85});
    // Nothing stands in this place unless an interstitial has been asked for.
    if (countdown.interLoading) write({400, 50}, ads.interstitial_ready() ? "Ready" : "Loading");
    write({400, 100}, figure(countdown.thisloadtimer));
    write({400, 150}, figure(countdown.adloadtimer));
    write({400, 200}, figure(countdown.adtimer));
    write({400, 250}, figure(AdCountdown::delta_speed));
}

}  // namespace

void add_diagnostics(Stage& stage, const AppState& state, const DisplaySetup& setup, const AdControl& ads) {
    stage.paint(every_view, [&](rt::DisplayList& list) {
        if (state.showmsg) paint_diagnostics(list, state, setup, ads);
    });
}

}  // namespace zemblo
