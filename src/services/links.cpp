/*
 * Turns a link into an analytics label and a web address, reports the click and then opens the
 * address. The tweet link goes straight to the device, with no report.
 */
#include "services/links.h"

#include "services/percent_encoding.h"

namespace zemblo {
namespace {

constexpr std::string_view tweet_text = "I just made this with Zemblo Free on Google Play -url-";

}  // namespace

void Links::open(Link link) {
    const ServiceSettings& at = settings_;
    // Sites and paths are joined as they stand, so a site that gets something appended must end in
    // a slash.
    switch (link) {
        // Three links lead to the product site, and their labels tell them apart in the reports.
        case Link::stamp: return visit_screen("IconClick", at.product_site);
        case Link::logo: return visit_screen("LogoClick", at.product_site);
        case Link::techsupport: return visit_screen("TechSupClick", at.maker_site + "zemblo/#support");
        case Link::wwwemail: return visit("WWWemailClick", at.product_site);
        case Link::facebook: return visit("FacebookClick", at.facebook_site + "zemblo/");
        case Link::twitter: return visit("TwitterClick", at.twitter_site + at.twitter_account);
        case Link::googleplus:
            return visit("GPlusClick", at.googleplus_site + "u/1/" + at.googleplus_profile + "/posts");
        case Link::tw_tweet:
            // The text holds spaces, which cannot stand as they are in a query.
            return device_.open_address(at.tweet_site + "intent/tweet?text=" + percent_encoded(tweet_text),
                                        Device::Target::plain);
    }
}

void Links::visit(std::string_view label, const std::string& address) {
    analytics_.event(label);
    device_.open_address(address, Device::Target::new_window);
}

void Links::visit_screen(std::string_view label, const std::string& address) {
    // `visit` opens the address, so the screen view has to be sent before it.
    analytics_.screen_view(label);
    visit(label, address);
}

}  // namespace zemblo
