#pragma once

#include <set>
#include <vector>

#include "runtime/cards.h"
#include "runtime/service.h"
#include "services/clients.h"

namespace zemblo {

/// Stands in for the social network. It asks what the network would ask, and posts nothing anywhere.
class LocalFacebook final : public FacebookClient, public rt::Service {
public:
    explicit LocalFacebook(rt::Cards& cards) : cards_(cards) {}

    void start() override {}
    void log_in(const Permissions& permissions, int login_type) override;
    std::string status() const override { return status_; }
    bool has_permission(const std::string& permission) const override {
        return granted_.contains(permission);
    }
    void request_publish_permissions(const Permissions& permissions) override;
    void graph_request(std::string_view path, std::string_view method, const Fields& parameters,
                       std::weak_ptr<Fields> response) override;
    std::string access_token() const override { return logged_in() ? "local" : ""; }
    void dialog(std::string_view name, const Fields& parameters) override;

    void deliver_events() override;

private:
    bool logged_in() const { return status_ == "AUTHORISED"; }
    /// `denied_status` is what the status becomes if the user says no.
    void ask(std::string title, const Permissions& permissions, const std::string& denied_status);

    rt::Cards& cards_;
    std::string status_ = "IDLE";
    std::set<std::string> granted_;
    bool asking_ = false;
    std::vector<std::weak_ptr<Fields>> profiles_owed_;
};

}  // namespace zemblo
