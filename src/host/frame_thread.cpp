/*
 * Runs a loop that reads the audio clock, hands over waiting input, and then either draws a due
 * frame or sleeps. Other threads only leave touches, sizes and jobs under the mutex, and pick up
 * the finished list the same way. The loop and the app are thus touched from this thread alone.
 */
#include "host/frame_thread.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "runtime/frame_pacer.h"

namespace zemblo {
namespace {

constexpr rt::FramePacer::Seconds shortest_sleep{0.001};

}  // namespace

// The thread starts in the last initialiser, when all that run uses is ready. Being the last
// member, it is also stopped and joined before the others are destroyed.
FrameThread::FrameThread(rt::FrameLoop& loop, AudioDevice& audio, std::function<void()> on_new_list)
    : loop_(loop),
      audio_(audio),
      on_new_list_(std::move(on_new_list)),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

void FrameThread::touch(rt::TouchEvent event) {
    const std::scoped_lock lock(mutex_);
    touches_.push_back(event);
}

void FrameThread::resize(rt::Size display) {
    const std::scoped_lock lock(mutex_);
    display_ = display;
}

void FrameThread::post(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
}

std::shared_ptr<const rt::DisplayList> FrameThread::take_new_list() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(new_list_, nullptr);
}

void FrameThread::run(const std::stop_token& stop) {
    using Clock = std::chrono::steady_clock;
    rt::FramePacer pacer;
    Clock::time_point last_look = Clock::now();

    while (true) {
        const Clock::time_point now = Clock::now();
        const auto elapsed = now - std::exchange(last_look, now);
        pacer.observe(elapsed, audio_.sample_count(elapsed));

        // A tap that was made just before the end still gets its frame.
        const bool stopping = stop.stop_requested();
        pass_on_input();
        if (stopping && loop_.touches().empty()) return;

        if (const auto start = pacer.take_due_frame()) {
            loop_.run_frame(*start);
            publish_list();
        } else {
            // The lower bound keeps the loop from spinning when the next frame is almost due.
            std::this_thread::sleep_for(std::max(pacer.until_next_frame(), shortest_sleep));
        }
    }
}

void FrameThread::pass_on_input() {
    std::vector<std::function<void()>> jobs;
    {
        const std::scoped_lock lock(mutex_);
        if (display_) loop_.resize(*display_);
        for (const rt::TouchEvent event : touches_) loop_.touches().push(event);
        touches_.clear();
        jobs.swap(jobs_);
    }
    // Run without the lock, so a job may itself call post; that new job waits for the next round.
    for (const auto& job : jobs) job();
}

void FrameThread::publish_list() {
    // Only this thread uses published_, so comparing needs no lock.
    if (published_ && *published_ == loop_.display_list()) return;
    published_ = std::make_shared<const rt::DisplayList>(loop_.display_list());
    {
        const std::scoped_lock lock(mutex_);
        new_list_ = published_;
    }
    // Called after the lock is released, so that the callback can take the list at once.
    on_new_list_();
}

}  // namespace zemblo
