#pragma once

#include <optional>
#include <string>

#include "host/http_poster.h"
#include "runtime/debug_log.h"
#include "services/clients.h"

namespace zemblo {

/// Sends analytics as Measurement Protocol (version 1) hits. The client id is drawn anew for each run, so
/// one run cannot be tied to the next. With no collector, or in a dry run, the hits go to the debug log.
class MeasurementClient final : public AnalyticsClient {
public:
    MeasurementClient(std::string collector, rt::DebugLog log)
        : collector_(std::move(collector)), log_(std::move(log)) {}

    void start(const std::string& tracking_id, bool dry_run) override;
    void send_screen_view(std::string_view screen) override;
    void send_event(std::string_view category, std::string_view label) override;

private:
    void send(const std::string& fields);

    std::string collector_;
    rt::DebugLog log_;
    std::string common_fields_;
    std::optional<HttpPoster> poster_;
};

}  // namespace zemblo
