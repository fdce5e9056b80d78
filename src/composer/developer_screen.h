#pragma once

#include "composer/side_screen.h"
#include "services/banners.h"
#include "services/social.h"

namespace zemblo {

/// Says whether diagnostics are on, and holds the social buttons and the banner tests.
class DeveloperScreen final : public SideScreen {
public:
    DeveloperScreen(AppState& state, SongStore& store, Social& social, Banners& banners, const GoTo& go_to);

    void run_timers() override;

private:
    void add_banner_test(const rt::Picture& picture, rt::Point position, void (Banners::*test)(BannerRoom));

    Banners& banners_;
    Social::Login login_;
    rt::Object& social_control_;
};

}  // namespace zemblo
