#pragma once

#include <memory>
#include <string>

#include "runtime/debug_log.h"
#include "runtime/timers.h"
#include "services/clients.h"
#include "services/notices.h"
#include "services/service_settings.h"

namespace zemblo {

/// The social network: what is known of the user for this run, and the three simple buttons' actions.
class Social {
public:
    class Login;

    Social(const ServiceSettings& settings, FacebookClient& client, const Device& device, Notices& notices,
           rt::DebugLog log)
        : settings_(settings), client_(client), device_(device), notices_(notices), log_(std::move(log)) {}

    void fb_login();
    /// Asks for the permission to publish, unless it is granted.
    void fb_perm();
    /// Opens the feed dialog, once a Login has found the user authorised.
    void fb_post();

private:
    bool on() const { return !settings_.facebook_app_id.empty(); }
    /// As on(), but a press that finds the service off is told so.
    bool answers_press();

    const ServiceSettings& settings_;
    FacebookClient& client_;
    const Device& device_;
    Notices& notices_;
    rt::DebugLog log_;
    bool Auth_ = false;
    std::string my_name_;
};

/// The work of the login button, for as long as that exists: it logs in, gets the permission to publish,
/// fetches the user's name, posts a score, and has then finished.
class Social::Login {
public:
    explicit Login(Social& social);

    void press();
    /// Once a frame, before any press.
    void run_timers();
    /// The button is to go.
    bool finished() const { return finished_; }

private:
    void poll();
    void poll_after(double frames);
    void log_in_again();
    void authorised();
    void check_answer();
    void finish();

    Social& social_;
    FacebookClient& client_;
    rt::Timers timers_;
    FacebookClient::Permissions permissions_;
    std::shared_ptr<Fields> mFacebookResponse_ = std::make_shared<Fields>();
    bool pressed_ = false;
    bool AskedForLogin_ = false;
    bool finished_ = false;
};

}  // namespace zemblo
