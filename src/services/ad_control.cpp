#include "services/ad_control.h"

#include <utility>

namespace zemblo {

AdControl::AdControl(const ServiceSettings& settings, AdMobClient& admob, Banners& banners,
                     Analytics& analytics, Notices& notices)
    : admob_(admob), banners_(banners), analytics_(analytics), notices_(notices), on_(settings.ads_on()) {
    if (!on_) return;
    notices_.diagnostic("startadtimer = false");  // seen only in a build that starts with diagnostics on
    admob_.start(settings.admob_publisher_id);
    admob_.start(settings.admob_interstitial_id);
}

// A show comes in the frame after it falls due, and its banner in the frame after that.
void AdControl::step(Host& host) {
    if (!on_) return;
    if (std::exchange(banner_due_, false)) banners_.place_right(host.banner_room());
    if (show_due_ && host.can_break_for_ad()) show(host);

    const bool ready = interstitial_ready();
    if (!ready) admob_.load_interstitial();
    const AdCountdown::Verdict verdict = countdown_.step(ready);
    if (verdict != AdCountdown::Verdict::wait) show_due_ = true;
    if (verdict == AdCountdown::Verdict::show_first)
        notices_.diagnostic("thisloadtimer < 3000, show ad alarm0");
}

// It goes ahead whether or not the client has anything to show.
void AdControl::show(Host& host) {
    show_due_ = false;
    host.break_for_ad();
    banner_due_ = host.banner_room().has_value();
    countdown_.stop();
    notices_.diagnostic("Alarm0 AdMob 8+ ShowInterstitial");
    admob_.show_interstitial();
    analytics_.event("AdMob-AdShow_1-23");
}

}  // namespace zemblo
