/*
 * Sends queued forms one at a time from a worker thread, reusing a single libcurl request. post
 * and the destructor only change shared state and then wake the worker, which sleeps in wait both
 * when idle and in the middle of a transfer.
 */
#include "host/http_poster.h"

#include <stdexcept>

namespace zemblo {
namespace {

constexpr long timeout_seconds = 10;
constexpr int longest_wait_ms = 60'000;

// Claims every byte, because libcurl takes a smaller count as a write error and aborts the
// transfer.
std::size_t discard(char* /*data*/, std::size_t size, std::size_t count, void* /*user*/) {
    return size * count;
}

}  // namespace

HttpPoster::HttpPoster(const std::string& address) : request_(curl_easy_init()) {
    transfers_.reset(curl_multi_init());  // after the easy handle, which has set the library up
    if (!request_ || !transfers_) throw std::runtime_error("cannot start libcurl");

    CURL* request = request_.get();
    curl_easy_setopt(request, CURLOPT_URL, address.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_USERAGENT, "Zemblo");
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(request, CURLOPT_TIMEOUT, timeout_seconds);
    // Keeps libcurl from using signals for its timeouts, which would not suit a program with
    // several threads.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT,
                     1L);  // do not wait for a name that is still being looked up
    thread_ = std::thread([this] { run(); });
}

HttpPoster::~HttpPoster() {
    // Set before the wake-up, so that the worker sees it when it returns from wait. A wake-up that
    // comes just before the worker starts to wait is not lost: the next poll returns at once.
    stopping_ = true;
    curl_multi_wakeup(transfers_.get());
    thread_.join();
}

void HttpPoster::post(std::string form) {
    const std::scoped_lock lock(mutex_);
    if (backlog_.size() < backlog_limit) backlog_.push_back(std::move(form));
    curl_multi_wakeup(transfers_.get());
}

void HttpPoster::run() {
    while (!stopping_) {
        if (const auto form = take_next()) {
            send(*form);
        } else {
            wait();
        }
    }
}

std::optional<std::string> HttpPoster::take_next() {
    const std::scoped_lock lock(mutex_);
    if (backlog_.empty()) return std::nullopt;
    std::string form = std::move(backlog_.front());
    backlog_.pop_front();
    return form;
}

void HttpPoster::send(const std::string& form) {
    // libcurl keeps only the pointer, so the form must outlive the transfer; run holds it until
    // send returns.
    curl_easy_setopt(request_.get(), CURLOPT_POSTFIELDS, form.c_str());
    curl_multi_add_handle(transfers_.get(), request_.get());
    int running = 0;
    while (curl_multi_perform(transfers_.get(), &running) == CURLM_OK && running > 0 && !stopping_) wait();
    // Also drops a transfer that was cut short by stopping, and frees the request to be added
    // again for the next form.
    curl_multi_remove_handle(transfers_.get(), request_.get());
}

/// Until the network has something for us, or a post or the destructor wakes us.
void HttpPoster::wait() {
    curl_multi_poll(transfers_.get(), nullptr, 0, longest_wait_ms, nullptr);
}

}  // namespace zemblo
