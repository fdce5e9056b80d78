#pragma once

#include "runtime/service.h"
#include "services/analytics.h"
#include "services/notices.h"
#include "services/service_settings.h"

namespace zemblo {

/// The more-apps page, and the reporting of its ad network's callbacks.
class MoreApps final : public rt::Service {
public:
    /// Starts the client and has it cache its content.
    MoreApps(const ServiceSettings& settings, ChartboostClient& chartboost, Device::System system,
             Analytics& analytics, Notices& notices);

    void show();
    void deliver_events() override;

private:
    void report(const std::string& type);

    ChartboostClient& chartboost_;
    Analytics& analytics_;
    Notices& notices_;
    bool on_;
};

}  // namespace zemblo
