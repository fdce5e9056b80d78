/*
 * Supplies two ready sets of service settings, the fuller one built by copying the quieter and
 * adding to it, so that a change to the first reaches both.
 */
#pragma once

#include "services/service_settings.h"

namespace zemblo {

/// Analytics and addresses, but nothing that interrupts.
inline ServiceSettings quiet_settings() {
    // Fields not assigned below keep the defaults of `ServiceSettings`, among them the AdMob and
    // Chartboost ids.
    ServiceSettings settings;
    settings.analytics_tracking_id = "UA-1";
    settings.post_picture = "https://picture/";
    settings.post_link = "https://link/";
    settings.product_site = "https://product/";
    settings.maker_site = "https://maker/";
    settings.facebook_site = "https://fb/";
    settings.twitter_site = "https://tw/";
    settings.googleplus_site = "https://plus/";
    settings.tweet_site = "https://tweet/";
    settings.twitter_account = "us";
    settings.googleplus_profile = "42";
    settings.support_email = "support@zemblo.example";
    settings.support_site = "maker.example/zemblo";
    return settings;
}

inline ServiceSettings all_services() {
    ServiceSettings settings = quiet_settings();
    // These seven fields are the whole difference between the two sets, so filling one in
    // `quiet_settings` as well would narrow what separates them.
    settings.admob_publisher_id = "publisher";
    settings.admob_interstitial_id = "interstitial";
    settings.admob_banner_id = "banner";
    settings.admob_test_banner_id = "test-banner";
    settings.chartboost_app_id = "app";
    settings.chartboost_signature = "signature";
    settings.facebook_app_id = "1";
    return settings;
}

}  // namespace zemblo
