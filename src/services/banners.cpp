#include "services/banners.h"

namespace zemblo {

void Banners::set_display(rt::Size display, bool tall) {
    display_ = display;
    tall_ = tall;
}

void Banners::place_right() {
    notices_.diagnostic("banner alarm2 right");
    add(bannerId2_, 3, Side::right, -20, "bannerId2 RIGHT AddAt");
}

void Banners::place_left() {
    notices_.diagnostic("banner alarm1 left");
    add("", 3, Side::left, 0, "bannerId LEFT AddAt ");
}

void Banners::test_right() {
    if (set_up()) add(bannerId2_, 3, Side::right, -20, "bannerId2 Right Add and Move ");
}

void Banners::test_left() {
    if (set_up()) add(settings_.admob_test_banner_id, 4, Side::left, 20, "bannerId LEFT Add and Move ");
}

bool Banners::set_up() {
    if (settings_.admob_publisher_id.empty()) notices_.not_set_up("Ads");
    return !settings_.admob_publisher_id.empty();
}

void Banners::add(const std::string& unit_id, int size_code, Side side, double drop, std::string diagnostic) {
    if (!tall_) return;
    admob_.add_banner(unit_id, size_code);
    const rt::Size size = admob_.banner_size();
    admob_.move_banner(
        {side == Side::left ? 0 : display_.width - size.width, display_.height - size.height + drop});
    notices_.diagnostic(std::move(diagnostic));
}

}  // namespace zemblo
