#pragma once

#include <string>

namespace zemblo {

/// The ids and addresses that a build is given. A service whose id is empty is off.
struct ServiceSettings {
    bool ads_on() const { return !admob_publisher_id.empty(); }

    std::string analytics_tracking_id;
    std::string analytics_collector;

    std::string admob_publisher_id;
    std::string admob_interstitial_id;
    std::string admob_banner_id;
    std::string admob_test_banner_id;
    std::string chartboost_app_id;
    std::string chartboost_signature;

    std::string facebook_app_id;
    std::string post_picture;
    std::string post_link;

    std::string product_site;
    // The sites that our pages lie on. Each ends in a slash.
    std::string maker_site;
    std::string facebook_site;
    std::string twitter_site;
    std::string googleplus_site;
    std::string tweet_site;
    std::string twitter_account;
    std::string googleplus_profile;

    // As the support hint shows them.
    std::string support_email;
    std::string support_site;
};

}  // namespace zemblo
