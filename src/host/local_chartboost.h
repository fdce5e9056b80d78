#pragma once

#include <deque>

#include "runtime/cards.h"
#include "services/clients.h"

namespace zemblo {

/// Stands in for the network that serves the more-apps page. It connects to nothing, and so has nothing to
/// cache.
class LocalChartboost final : public ChartboostClient {
public:
    explicit LocalChartboost(rt::Cards& cards) : cards_(cards) {}

    void start(const std::string& /*app_id*/, const std::string& /*signature*/) override {}
    void cache_interstitial() override {}
    void cache_more_apps() override {}
    void cache_rewarded_video() override {}
    void show_more_apps() override;
    std::optional<Fields> next_callback() override;

private:
    void dismiss_after(const char* callback);

    rt::Cards& cards_;
    std::deque<std::string> callbacks_;
};

}  // namespace zemblo
