#pragma once

#include <string>
#include <string_view>

#include "model/instruments.h"
#include "model/song_layout.h"
#include "services/clients.h"

namespace zemblo {

/// Reports what the user does. Sends are fire-and-forget, and with no tracking id there are none.
class Analytics {
public:
    /// Starts the client.
    Analytics(const std::string& tracking_id, AnalyticsClient& client);

    void screen_view(std::string_view screen);
    void event(std::string_view label);

    /// As in "3Drums ZEMBLO-SOLO".
    void instrument_event(Instrument instrument, std::string_view suffix);
    void slot_event(Slot slot);

private:
    AnalyticsClient* client_;  ///< None while the service is off.
};

}  // namespace zemblo
