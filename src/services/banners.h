#pragma once

#include <string>

#include "services/clients.h"
#include "services/notices.h"
#include "services/service_settings.h"

namespace zemblo {

/// Puts ad banners in the strip at the foot of a tall canvas. Other canvases have no room for one.
class Banners {
public:
    Banners(const ServiceSettings& settings, AdMobClient& admob, Notices& notices)
        : settings_(settings), admob_(admob), notices_(notices) {}

    void set_display(rt::Size display, bool tall);
    bool have_room() const { return tall_; }

    /// The banner that follows an interstitial.
    void place_right();
    /// Its twin for the other corner, which nothing asks for and which has no unit id.
    void place_left();

    // The developer screen's two test buttons.
    void test_right();
    void test_left();

private:
    enum class Side { left, right };

    bool set_up();
    /// `drop` is how far the banner's foot lies below the display's.
    void add(const std::string& unit_id, int size_code, Side side, double drop, std::string diagnostic);

    const ServiceSettings& settings_;
    AdMobClient& admob_;
    Notices& notices_;
    const std::string& bannerId2_ = settings_.admob_banner_id;
    rt::Size display_;
    bool tall_ = false;
};

}  // namespace zemblo
