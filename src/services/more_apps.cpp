/*
 * Shows the page of further apps and turns the client's callbacks into analytics events. The
 * constructor fills the client's caches ahead of time, and each call of `deliver_events` drains
 * the waiting callbacks through `report`, which looks them up in a table.
 */
#include "services/more_apps.h"

#include <algorithm>
#include <array>

namespace zemblo {
namespace {

struct Callback {
    std::string_view type;
    bool has_diagnostic;
};

constexpr std::array<Callback, 10> reported_callbacks{{
    {"didDismissInterstitial", false},
    {"didCloseInterstitial", false},
    {"didClickInterstitial", true},
    {"didDismissRewardedVideo", false},
    {"didCloseRewardedVideo", false},
    {"didClickRewardedVideo", true},
    {"didCompleteRewardedVideo", true},
    {"didDismissMoreApps", false},
    {"didCloseMoreApps", false},
    {"didClickMoreApps", true},
}};

}  // namespace

MoreApps::MoreApps(const ServiceSettings& settings, ChartboostClient& chartboost, Device::System system,
                   Analytics& analytics, Notices& notices)
    : chartboost_(chartboost),
      analytics_(analytics),
      notices_(notices),
      on_(!settings.chartboost_app_id.empty()) {
    if (!on_) return;
    // On another system the client is not started, but `on_` stays true, so the calls below and
    // `show` still reach it.
    if (system != Device::System::other)
        chartboost_.start(settings.chartboost_app_id, settings.chartboost_signature);
    chartboost_.cache_interstitial();
    chartboost_.cache_more_apps();
    chartboost_.cache_rewarded_video();
}

void MoreApps::show() {
    if (on_) {
        chartboost_.show_more_apps();
    } else {
        notices_.not_set_up("More apps");
    }
}

void MoreApps::deliver_events() {
    // Runs until the client has no callback left. One without a type becomes an empty text, which
    // matches no entry.
    while (const auto callback = chartboost_.next_callback())
        report(find_field(*callback, "type").value_or(""));
}

void MoreApps::report(const std::string& type) {
    const auto* callback = std::ranges::find(reported_callbacks, type, &Callback::type);
    // A type outside the table has already been taken from the client, so it is dropped here for
    // good.
    if (callback == reported_callbacks.end()) return;
    // `didClickMoreApps` gives a diagnostic and the event `Chartboost-didClickMoreApps`;
    // `didCloseMoreApps` gives its event alone.
    if (callback->has_diagnostic) notices_.diagnostic(type + " = True!");
    analytics_.event("Chartboost-" + type);
}

}  // namespace zemblo
