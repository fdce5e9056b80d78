/*
 * Sends reports through a client pointer that the constructor leaves null when the service is off,
 * which turns each send into nothing. The instrument and slot events only build a label and go
 * through `event`.
 */
#include "services/analytics.h"

#include <fmt/core.h>

namespace zemblo {

Analytics::Analytics(const std::string& tracking_id, AnalyticsClient& client)
    : client_(tracking_id.empty() ? nullptr : &client) {
    if (client_) client_->start(tracking_id, /*dry_run=*/false);
}

void Analytics::screen_view(std::string_view screen) {
    if (client_) client_->send_screen_view(screen);
}

void Analytics::event(std::string_view label) {
    if (client_) client_->send_event("ui_action", label);
}

void Analytics::instrument_event(Instrument instrument, std::string_view suffix) {
    // No separator is added, so a suffix must bring its own leading space.
    event(fmt::format("{}{}{}", int{instrument}, instruments[instrument].name, suffix));
}

void Analytics::slot_event(Slot slot) {
    event(fmt::format("Song{}Requested", int{slot}));
}

}  // namespace zemblo
