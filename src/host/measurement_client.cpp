/*
 * Builds each analytics hit as one line of percent-encoded fields, then posts or logs it. Hits
 * need `start` first, since it sets the fields they share and creates the poster that `send` looks
 * for.
 */
#include "host/measurement_client.h"

#include <fmt/core.h>

#include <random>

#include "services/percent_encoding.h"

namespace zemblo {
namespace {

/// A version 4 UUID.
std::string random_id() {
    std::random_device random;
    // Keeps the top `count` bits of a 32-bit draw. A count of 0 would shift by the full width,
    // which is undefined.
    const auto bits = [&](int count) { return random() >> (32 - count); };
    // The fixed 4 marks the version, and 0x8000 with 14 random bits gives 8000 to bfff, the
    // standard variant.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12),
                       0x8000 | bits(14), bits(16), bits(32));
}

}  // namespace

void MeasurementClient::start(const std::string& tracking_id, bool dry_run) {
    common_fields_ = fmt::format("v=1&tid={}&cid={}&an=Zemblo", percent_encoded(tracking_id), random_id());
    if (!collector_.empty() && !dry_run) poster_.emplace(collector_);
}

void MeasurementClient::send_screen_view(std::string_view screen) {
    send(fmt::format("t=screenview&cd={}", percent_encoded(screen)));
}

// The protocol wants an action with every event. We have only the label, so it serves for both.
void MeasurementClient::send_event(std::string_view category, std::string_view label) {
    send(fmt::format("t=event&ec={0}&ea={1}&el={1}", percent_encoded(category), percent_encoded(label)));
}

void MeasurementClient::send(const std::string& fields) {
    std::string hit = common_fields_ + '&' + fields;
    if (poster_) {
        poster_->post(std::move(hit));
    } else {
        log_("analytics: " + hit);
    }
}

}  // namespace zemblo
