/*
 * Imitates the loading and showing of ads with a countdown in frames, a card and a drawn box. A
 * load starts the countdown, deliver_events moves it on, and showing uses up the ad, so each
 * showing needs a new load. The banner takes its size from the display that draw_overlay last saw.
 */
#include "host/local_admob.h"

#include <utility>

#include "runtime/time.h"

namespace zemblo {

std::string LocalAdMob::interstitial_status() const {
    return std::string(frames_to_load_ == 0 ? ready : "Not ready");
}

void LocalAdMob::load_interstitial() {
    // Tests for no value, not for zero, so an ad that is loading or ready is left alone.
    if (!frames_to_load_) frames_to_load_ = rt::frame_rate / 2;
}

void LocalAdMob::show_interstitial() {
    if (frames_to_load_ != 0) return;
    frames_to_load_.reset();
    cards_.show({"Advertisement",
                 "This is a local stand-in for a full-screen ad.#No ad network was contacted.",
                 {{"Close"}}});
}

void LocalAdMob::add_banner(const std::string& /*unit_id*/, int size_code) {
    const double width = display_.width / 4;
    banner_ = {0, 0, width, width / (size_code == 3 ? 7 : 4.5)};
}

rt::Size LocalAdMob::banner_size() const {
    return banner_ ? rt::Size{banner_->width, banner_->height} : rt::Size{};
}

void LocalAdMob::move_banner(rt::Point top_left) {
    if (banner_) banner_ = {top_left.x, top_left.y, banner_->width, banner_->height};
}

void LocalAdMob::deliver_events() {
    // An empty optional compares as less than 0, so nothing is counted before a load.
    if (frames_to_load_ > 0) --*frames_to_load_;
}

void LocalAdMob::draw_overlay(rt::DisplayList& list) {
    // Placed for a display of another size, it could come to lie over the controls.
    if (std::exchange(display_, list.display()) != list.display()) banner_.reset();
    if (!banner_) return;

    const double text_scale = banner_->width / 18 / style_.font->size;
    list.draw(rt::Box{*banner_, 0, style_.paper}, rt::Layer::overlay);
    list.draw({"Ad banner: a local stand-in", style_.font, banner_->centre(), text_scale, style_.ink},
              rt::Layer::overlay);
}

}  // namespace zemblo
