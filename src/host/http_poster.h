#pragma once

#include <curl/curl.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "host/owned.h"

namespace zemblo {

/// Posts forms to one address, in order, from a thread of its own. Nothing is retried and no answer is read.
/// A server that is down or slow costs the caller no time, not even when the poster is destroyed.
class HttpPoster {
public:
    /// While this many are waiting, further posts are dropped.
    static constexpr std::size_t backlog_limit = 256;

    explicit HttpPoster(const std::string& address);
    HttpPoster(const HttpPoster&) = delete;
    ~HttpPoster();

    void post(std::string form);

private:
    void run();
    std::optional<std::string> take_next();
    void send(const std::string& form);
    void wait();

    Owned<CURLM, curl_multi_cleanup> transfers_;
    Owned<CURL, curl_easy_cleanup> request_;
    std::mutex mutex_;
    std::deque<std::string> backlog_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace zemblo
