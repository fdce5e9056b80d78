/*
 * Runs the Facebook buttons: three act at once, while Login works through a chain of timers that
 * its caller must drive with run_timers(). A press logs in and starts polling the client's status;
 * being authorised leads to the request for the name, and a name leads to the score post and to
 * finish(). Login writes Auth_ and my_name_ on the Social it was given, so fb_post() opens its
 * dialog only after a poll has seen the login succeed.
 */
#include "services/social.h"

#include "runtime/time.h"

namespace zemblo {
namespace {

constexpr int login_type = 1;
constexpr const char* publish_permission = "publish_actions";

enum Timer { poll_timer, answer_timer, lock_timer };

constexpr int poll_frames = 30;
constexpr int lock_frames = 10 * rt::frame_rate;

}  // namespace

bool Social::answers_press() {
    if (!on()) notices_.not_set_up("Social login");
    return on();
}

void Social::fb_login() {
    if (answers_press()) client_.log_in({"public_profile", "user_friends"}, login_type);
}

void Social::fb_perm() {
    if (answers_press() && !client_.has_permission(publish_permission)) {
        client_.request_publish_permissions({publish_permission});
    }
}

void Social::fb_post() {
    if (!answers_press() || !Auth_) return;
    client_.dialog("feed", {
                               {"message", "I just made my first Zemblo song! You can too!"},
                               {"picture", settings_.post_picture},
                               {"link", settings_.post_link},
                               {"name", "Zemblo Music Creator"},
                               {"caption", "Free music maker and song editor"},
                               {"description", "Play now via Google Play!"},
                           });
}

Social::Login::Login(Social& social) : social_(social), client_(social.client_) {
    if (social_.on()) client_.start();
}

void Social::Login::press() {
    if (pressed_ || !social_.answers_press()) return;
    if (social_.device_.has_network()) {
        client_.start();
        // Shuts fb_post() out again until a poll of this new login finds the user authorised.
        social_.Auth_ = false;
        AskedForLogin_ = false;
        permissions_ = {"public_profile", "user_friends", "user_games_activity"};
        client_.log_in(permissions_, login_type);
        poll_after(1);
    }
    // Set without a network too: such a press only holds off further ones, until lock_timer frees
    // the button after ten seconds' worth of frames.
    pressed_ = true;
    timers_.set(lock_timer, lock_frames, [this] { pressed_ = false; });
}

void Social::Login::run_timers() {
    timers_.count_down();
    timers_.fire_due();
}

void Social::Login::poll() {
    const std::string status = client_.status();
    social_.log_("Facebook status: " + status);

    if (status == "AUTHORISED") {
        authorised();
    } else if (status == "DENIED" && AskedForLogin_) {
        // A DENIED ends the work only once log_in_again() has run since the press; before that it
        // brings another login request.
        finish();
    } else {
        // IDLE and FAILED ask again however often they come, while a status not named here is
        // simply waited on.
        if (status == "IDLE" || status == "FAILED" || status == "DENIED") log_in_again();
        poll_after(poll_frames);
    }
}

void Social::Login::poll_after(double frames) {
    timers_.set(poll_timer, frames, [this] { poll(); });
}

void Social::Login::log_in_again() {
    client_.log_in(permissions_, login_type);
    AskedForLogin_ = true;
}

void Social::Login::authorised() {
    social_.Auth_ = true;
    if (!client_.has_permission(publish_permission)) {
        permissions_.emplace_back(publish_permission);
        client_.request_publish_permissions(permissions_);
    }
    if (social_.my_name_.empty()) {
        client_.graph_request("me", "GET", {}, mFacebookResponse_);
        // Looks after half a second whether or not the answer has come; if no name is there,
        // check_answer() goes back to polling.
        timers_.set(answer_timer, rt::frame_rate / 2.0, [this] { check_answer(); });
    }
}

// An error is an answer too, so only one with a name counts. Until that comes, the poll asks again.
void Social::Login::check_answer() {
    const auto name = find_field(*mFacebookResponse_, "name");
    if (!name) {
        poll_after(rt::frame_rate);
        return;
    }
    social_.my_name_ = *name;
    client_.graph_request("me/scores", "POST", {{"score", "99"}, {"access_token", client_.access_token()}},
                          {});
    finish();
}

void Social::Login::finish() {
    finished_ = true;
    // Drops the lock's countdown along with the poll, so a button that is still locked now stays
    // locked.
    timers_ = {};
    mFacebookResponse_.reset();
}

}  // namespace zemblo
