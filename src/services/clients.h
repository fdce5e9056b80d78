#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/geometry.h"

// What the services need of the outside world. Every call returns at once, and is made from the frame loop.

namespace zemblo {

/// Named texts, in order.
using Fields = std::vector<std::pair<std::string, std::string>>;

inline std::optional<std::string> find_field(const Fields& fields, std::string_view name) {
    for (const auto& [key, value] : fields) {
        if (key == name) return value;
    }
    return std::nullopt;
}

class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    virtual void start(const std::string& tracking_id, bool dry_run) = 0;
    virtual void send_screen_view(std::string_view screen) = 0;
    virtual void send_event(std::string_view category, std::string_view label) = 0;
};

class AdMobClient {
public:
    static constexpr std::string_view ready = "Ready";

    virtual ~AdMobClient() = default;

    virtual void start(const std::string& id) = 0;
    /// `ready` when an interstitial can be shown.
    virtual std::string interstitial_status() const = 0;
    virtual void load_interstitial() = 0;
    virtual void show_interstitial() = 0;

    // Banners are measured in display pixels.
    virtual void add_banner(const std::string& unit_id, int size_code) = 0;
    virtual rt::Size banner_size() const = 0;
    virtual void move_banner(rt::Point top_left) = 0;
};

class ChartboostClient {
public:
    virtual ~ChartboostClient() = default;

    virtual void start(const std::string& app_id, const std::string& signature) = 0;
    virtual void cache_interstitial() = 0;
    virtual void cache_more_apps() = 0;
    virtual void cache_rewarded_video() = 0;
    virtual void show_more_apps() = 0;

    /// The oldest callback not yet taken. Its "type" field names it.
    virtual std::optional<Fields> next_callback() = 0;
};

class FacebookClient {
public:
    using Permissions = std::vector<std::string>;

    virtual ~FacebookClient() = default;

    virtual void start() = 0;
    virtual void log_in(const Permissions& permissions, int login_type) = 0;
    /// "AUTHORISED", "IDLE", "FAILED", "DENIED", or anything else while a login is under way.
    virtual std::string status() const = 0;
    virtual bool has_permission(const std::string& permission) const = 0;
    virtual void request_publish_permissions(const Permissions& permissions) = 0;
    /// The answer is written to `response` in a later frame, or dropped if its owner has gone by then.
    virtual void graph_request(std::string_view path, std::string_view method, const Fields& parameters,
                               std::weak_ptr<Fields> response) = 0;
    virtual std::string access_token() const = 0;
    virtual void dialog(std::string_view name, const Fields& parameters) = 0;
};

class Device {
public:
    enum class System { android, ios, other };
    enum class Target { new_window, plain };

    virtual ~Device() = default;

    virtual System system() const = 0;
    virtual bool has_network() const = 0;
    /// Opens a web address in the user's browser.
    virtual void open_address(const std::string& address, Target target) = 0;
};

}  // namespace zemblo
