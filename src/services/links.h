#pragma once

#include "services/analytics.h"
#include "services/service_settings.h"

namespace zemblo {

enum class Link { stamp, logo, techsupport, wwwemail, facebook, twitter, googleplus, tw_tweet };

/// Takes the user out of the app to one of our web pages.
class Links {
public:
    Links(const ServiceSettings& settings, Device& device, Analytics& analytics)
        : settings_(settings), device_(device), analytics_(analytics) {}

    void open(Link link);

private:
    void visit(std::string_view label, const std::string& address);
    /// Counts as a screen view as well.
    void visit_screen(std::string_view label, const std::string& address);

    const ServiceSettings& settings_;
    Device& device_;
    Analytics& analytics_;
};

}  // namespace zemblo
