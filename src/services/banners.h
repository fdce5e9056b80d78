#pragma once

#include <optional>
#include <string>

#include "services/clients.h"
#include "services/notices.h"
#include "services/service_settings.h"

namespace zemblo {

/// The display's size if the canvas is tall, and so has a strip at its foot for a banner. Otherwise nothing.
using BannerRoom = std::optional<rt::Size>;

/// Puts ad banners in the bottom corners of the display, where there is room.
class Banners {
public:
    Banners(const ServiceSettings& settings, AdMobClient& admob, Notices& notices)
        : settings_(settings), admob_(admob), notices_(notices) {}

    /// The banner that follows an interstitial.
    void place_right(BannerRoom room);
    /// Its twin for the other corner, which nothing asks for and which has no unit id.
    void place_left(BannerRoom room);

    // The developer screen's two test buttons.
    void test_right(BannerRoom room);
    void test_left(BannerRoom room);

private:
    struct Place {
        int size_code;
        bool right;
        double drop;  ///< How far the banner's foot lies below the display's.
    };

    static constexpr Place bottom_right{.size_code = 3, .right = true, .drop = -20};

    void add(const std::string& unit_id, Place place, BannerRoom room, std::string diagnostic);

    const ServiceSettings& settings_;
    AdMobClient& admob_;
    Notices& notices_;
    const std::string& bannerId2_ = settings_.admob_banner_id;
};

}  // namespace zemblo
