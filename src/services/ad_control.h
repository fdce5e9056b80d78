#pragma once

#include "services/ad_countdown.h"
#include "services/analytics.h"
#include "services/banners.h"

namespace zemblo {

/// Keeps an interstitial loaded and shows it when the countdown says so. With no publisher id it does
/// nothing.
class AdControl {
public:
    /// What a show needs of the composer.
    class Host {
    public:
        virtual ~Host() = default;
        /// False while the user is in the middle of something that a rewind would spoil.
        virtual bool can_break_for_ad() const = 0;
        /// Stops playback, saves and rewinds.
        virtual void break_for_ad() = 0;
        virtual BannerRoom banner_room() const = 0;
    };

    /// Starts the client.
    AdControl(const ServiceSettings& settings, AdMobClient& admob, Banners& banners, Analytics& analytics,
              Notices& notices);

    /// Runs for one frame. Only the composer calls it, so no ad breaks into another screen.
    void step(Host& host);

    AdCountdown& countdown() { return countdown_; }
    const AdCountdown& countdown() const { return countdown_; }
    bool interstitial_ready() const { return admob_.interstitial_status() == AdMobClient::ready; }

private:
    void show(Host& host);

    AdMobClient& admob_;
    Banners& banners_;
    Analytics& analytics_;
    Notices& notices_;
    bool on_;
    AdCountdown countdown_;
    bool show_due_ = false;
    bool banner_due_ = false;
};

}  // namespace zemblo
