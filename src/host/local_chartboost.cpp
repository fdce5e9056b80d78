/*
 * Shows a card in place of the page and queues the callbacks that its buttons cause, for
 * next_callback to hand out one at a time, oldest first.
 */
#include "host/local_chartboost.h"

namespace zemblo {

void LocalChartboost::show_more_apps() {
    cards_.show({
        "More apps",
        "This is a local stand-in for a page of other apps.#No ad network was contacted.",
        {{"Pick an app", [this] { dismiss_after("didClickMoreApps"); }},
         {"Close", [this] { dismiss_after("didCloseMoreApps"); }}},
    });
}

void LocalChartboost::dismiss_after(const char* callback) {
    // The button's own callback goes first and the dismissal follows.
    callbacks_.insert(callbacks_.end(), {callback, "didDismissMoreApps"});
}

std::optional<Fields> LocalChartboost::next_callback() {
    if (callbacks_.empty()) return std::nullopt;
    Fields callback{{"type", std::move(callbacks_.front())}};
    callbacks_.pop_front();
    return callback;
}

}  // namespace zemblo
