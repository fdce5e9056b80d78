/*
 * Builds the services of a run over one set of client references and owns them by value, handing
 * the earlier ones by reference to the later ones that need them.
 */
#pragma once

#include "services/ad_control.h"
#include "services/links.h"
#include "services/more_apps.h"
#include "services/social.h"

namespace zemblo {

struct ServiceClients {
    AnalyticsClient& analytics;
    AdMobClient& admob;
    ChartboostClient& chartboost;
    FacebookClient& facebook;
    Device& device;
    rt::DebugLog log;
};

/// The services, wired together. They start in the order they stand, analytics before anything can send.
struct Services {
    // The settings, state and cards must outlive this object, because Social keeps a reference to
    // the first and Notices to the other two.
    Services(const ServiceSettings& settings, const ServiceClients& clients, const AppState& state,
             rt::Cards& cards)
        : notices(state, cards),
          analytics(settings.analytics_tracking_id, clients.analytics),
          banners(settings, clients.admob, notices),
          ad_control(settings, clients.admob, banners, analytics, notices),
          more_apps(settings, clients.chartboost, clients.device.system(), analytics, notices),
          social(settings, clients.facebook, clients.device, notices, clients.log),
          links(settings, clients.device, analytics) {}
    // The services refer to their siblings, so those of a copy would still use the original's
    // notices and analytics.
    Services(const Services&) = delete;

    Notices notices;
    Analytics analytics;
    Banners banners;
    AdControl ad_control;
    MoreApps more_apps;
    Social social;
    Links links;
};

}  // namespace zemblo
