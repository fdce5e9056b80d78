/*
 * Adds a banner, measures it and moves it into its corner. The public methods differ in unit id,
 * place and diagnostics, and share the checks in `add`.
 */
#include "services/banners.h"

namespace zemblo {

void Banners::place_right(BannerRoom room) {
    notices_.diagnostic("banner alarm2 right");
    add(bannerId2_, bottom_right, room, "bannerId2 RIGHT AddAt");
}

void Banners::place_left(BannerRoom room) {
    notices_.diagnostic("banner alarm1 left");
    add("", {.size_code = 3, .right = false, .drop = 0}, room, "bannerId LEFT AddAt ");
}

void Banners::test_right(BannerRoom room) {
    add(bannerId2_, bottom_right, room, "bannerId2 Right Add and Move ");
}

void Banners::test_left(BannerRoom room) {
    add(settings_.admob_test_banner_id, {.size_code = 4, .right = false, .drop = 20}, room,
        "bannerId LEFT Add and Move ");
}

void Banners::add(const std::string& unit_id, Place place, BannerRoom room, std::string diagnostic) {
    // This comes before the test for room, so ads that are off are reported even where no banner
    // would fit.
    if (!settings_.ads_on()) return notices_.not_set_up("Ads");
    if (!room) return;

    admob_.add_banner(unit_id, place.size_code);
    const rt::Size size = admob_.banner_size();
    // With a room of 800 by 1280, a banner of 320 by 50 and a drop of -20, the corner is 480,
    // 1210: the foot stands 20 above the display's.
    admob_.move_banner({place.right ? room->width - size.width : 0, room->height - size.height + place.drop});
    notices_.diagnostic(std::move(diagnostic));
}

}  // namespace zemblo
