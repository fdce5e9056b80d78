#pragma once

#include <optional>

#include "runtime/cards.h"
#include "runtime/service.h"
#include "services/clients.h"

namespace zemblo {

/// Stands in for the network that serves interstitials and banners. It connects to nothing.
class LocalAdMob final : public AdMobClient, public rt::Service {
public:
    LocalAdMob(rt::Cards& cards, rt::CardStyle style) : cards_(cards), style_(style) {}

    void start(const std::string& /*id*/) override {}
    std::string interstitial_status() const override;
    void load_interstitial() override;
    void show_interstitial() override;

    void add_banner(const std::string& unit_id, int size_code) override;
    rt::Size banner_size() const override;
    void move_banner(rt::Point top_left) override;

    void deliver_events() override;
    void draw_overlay(rt::DisplayList& list) override;

private:
    rt::Cards& cards_;
    rt::CardStyle style_;
    std::optional<int>
        frames_to_load_;  ///< Nothing until an interstitial is asked for, and 0 when it is ready.
    rt::Size display_;
    std::optional<rt::Rect> banner_;
};

}  // namespace zemblo
