/*
 * Acts out logging in, granting permissions and sharing with cards on the screen. log_in and
 * request_publish_permissions both go through ask, whose buttons settle status_ later, after the
 * call has returned. Profile requests wait in profiles_owed_ until deliver_events answers them, by
 * whether the user is logged in at that moment.
 */
#include "host/local_facebook.h"

#include <fmt/format.h>

#include <utility>

namespace zemblo {
namespace {

constexpr std::string_view disclaimer =
    "This is a local stand-in for the social network.#Nothing is sent or posted.";

}  // namespace

void LocalFacebook::log_in(const Permissions& permissions, int /*login_type*/) {
    if (logged_in()) return;
    status_ = "PROCESSING";
    ask("Log in?", permissions, "DENIED");
}

void LocalFacebook::request_publish_permissions(const Permissions& permissions) {
    if (logged_in()) {
        // Passes the present status as the one for a refusal, so denying this leaves the user
        // logged in.
        ask("Allow posting?", permissions, status_);
    } else {
        cards_.show({"Log in first", std::string(disclaimer)});
    }
}

void LocalFacebook::ask(std::string title, const Permissions& permissions, const std::string& denied_status) {
    // One question at a time: a request made while a card is open is dropped, and either button
    // clears the flag.
    if (std::exchange(asking_, true)) return;
    // Copies the permissions, since the button is pressed after the caller's reference may have
    // gone.
    const auto allow = [this, permissions] {
        asking_ = false;
        status_ = "AUTHORISED";
        granted_.insert(permissions.begin(), permissions.end());
    };
    const auto deny = [this, denied_status] {
        asking_ = false;
        status_ = denied_status;
    };
    cards_.show({std::move(title),
                 fmt::format("Zemblo asks for {}.##{}", fmt::join(permissions, ", "), disclaimer),
                 {{"Allow", allow}, {"Deny", deny}}});
}

void LocalFacebook::graph_request(std::string_view path, std::string_view /*method*/,
                                  const Fields& parameters, std::weak_ptr<Fields> response) {
    if (path == "me") profiles_owed_.push_back(std::move(response));
    if (const auto score = find_field(parameters, "score")) {
        cards_.show({"Score", fmt::format("A score of {} would go out now.##{}", *score, disclaimer)});
    }
}

void LocalFacebook::dialog(std::string_view /*name*/, const Fields& parameters) {
    std::string post;
    for (const auto& field : parameters) post += field.second + rt::line_break;
    cards_.show({"Share", fmt::format("{}#{}", post, disclaimer), {{"Close"}}});
}

void LocalFacebook::deliver_events() {
    for (const std::weak_ptr<Fields>& owed : std::exchange(profiles_owed_, {})) {
        const auto response = owed.lock();
        // Whoever asked has let go of the response, so there is nothing to fill in.
        if (!response) continue;
        *response =
            logged_in() ? Fields{{"id", "1"}, {"name", "Local User"}} : Fields{{"error", "not logged in"}};
    }
}

}  // namespace zemblo
