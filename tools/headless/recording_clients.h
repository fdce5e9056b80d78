/*
 * Stands in for the analytics, advertising, Facebook and device services at once, so that the app
 * can run with no network or real accounts. Calls that ask for something to be done become lines
 * of text in one shared list, which keeps their order across services. Questions are answered from
 * plain fields that a test sets beforehand and are not written down.
 */
#pragma once

#include <fmt/format.h>

#include <deque>
#include <string>
#include <vector>

#include "services/services.h"

namespace zemblo {

/// All the service clients in one. It writes every call down, and answers as it has been told to.
struct RecordingClients final : AnalyticsClient, AdMobClient, ChartboostClient, FacebookClient, Device {
    std::vector<std::string> calls;
    std::vector<std::string> log;

    bool interstitial_ready = true;
    // Answered first in, first out, one for each call of next_callback.
    std::deque<Fields> callbacks;
    std::string login_status = "IDLE";
    bool may_publish = false;
    // Held weakly, so it does not keep the caller's answer alive: lock it before filling it in,
    // and expect nothing if the caller has let go.
    std::weak_ptr<Fields> awaited_answer;
    System kind = System::other;
    bool online = true;

    // The same object fills all five client places. The log function captures this, so the object
    // must stay where it is for as long as the result is in use.
    ServiceClients all() {
        return {*this, *this, *this, *this, *this, [this](std::string_view line) { log.emplace_back(line); }};
    }

    // The start overloads differ only in their parameters, so each writes its service's name into
    // the line to keep them apart.
    void start(const std::string& id, bool dry_run) override { note("analytics start {} {}", id, dry_run); }
    void send_screen_view(std::string_view screen) override { note("view {}", screen); }
    void send_event(std::string_view category, std::string_view label) override {
        // Only a space parts category from label, so the recorded line does not show where one
        // ends if either contains spaces.
        note("{} {}", category, label);
    }

    void start(const std::string& id) override { note("admob start {}", id); }
    std::string interstitial_status() const override { return interstitial_ready ? "Ready" : "Loading"; }
    void load_interstitial() override { note("load interstitial"); }
    void show_interstitial() override { note("show interstitial"); }
    void add_banner(const std::string& unit, int size_code) override {
        note("add banner {} {}", unit, size_code);
    }
    rt::Size banner_size() const override { return {320, 50}; }
    void move_banner(rt::Point to) override { note("move banner {} {}", to.x, to.y); }

    void start(const std::string& id, const std::string& signature) override {
        note("chartboost start {} {}", id, signature);
    }
    void cache_interstitial() override { note("cache interstitial"); }
    void cache_more_apps() override { note("cache more apps"); }
    void cache_rewarded_video() override { note("cache rewarded video"); }
    void show_more_apps() override { note("show more apps"); }
    std::optional<Fields> next_callback() override {
        if (callbacks.empty()) return std::nullopt;
        Fields next = std::move(callbacks.front());
        callbacks.pop_front();
        return next;
    }

    void start() override { note("facebook start"); }
    void log_in(const Permissions& asked, int type) override {
        note("log in {} {}", fmt::join(asked, ","), type);
    }
    std::string status() const override { return login_status; }
    // One answer serves for every permission, whatever its name.
    bool has_permission(const std::string& /*permission*/) const override { return may_publish; }
    void request_publish_permissions(const Permissions& asked) override {
        note("request {}", fmt::join(asked, ","));
    }
    void graph_request(std::string_view path, std::string_view method, const Fields& parameters,
                       std::weak_ptr<Fields> response) override {
        // The fields follow the path with no space: a path p, method GET and one field a=1 give
        // "GET p|a=1".
        note("{} {}{}", method, path, spelt(parameters));
        awaited_answer = std::move(response);
    }
    std::string access_token() const override { return "TOKEN"; }
    void dialog(std::string_view name, const Fields& parameters) override {
        note("dialog {}{}", name, spelt(parameters));
    }

    System system() const override { return kind; }
    bool has_network() const override { return online; }
    void open_address(const std::string& address, Target target) override {
        note("open {}{}", address, target == Target::new_window ? " _blank" : "");
    }

private:
    // Taking fmt::format_string lets the compiler check each format against its arguments.
    template <class... Args>
    void note(fmt::format_string<Args...> format, Args&&... args) {
        calls.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    static std::string spelt(const Fields& fields) {
        // Each field brings its own leading bar, so empty fields add nothing to the line.
        std::string text;
        for (const auto& [key, value] : fields) text += fmt::format("|{}={}", key, value);
        return text;
    }
};

}  // namespace zemblo
