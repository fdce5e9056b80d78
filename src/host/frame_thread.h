#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "host/audio_device.h"
#include "runtime/frame_loop.h"

namespace zemblo {

/// Runs the frames as they fall due. They have a thread to themselves so that painting, or a window system
/// that keeps the main thread waiting, can never hold up a note. While it lives, nobody else may touch the
/// app.
class FrameThread {
public:
    /// `on_new_list` is called on the frames' thread, whenever they have drawn something different.
    FrameThread(rt::FrameLoop& loop, AudioDevice& audio, std::function<void()> on_new_list);

    void touch(rt::TouchEvent event);
    void resize(rt::Size display);
    /// Runs `job` on the frames' thread, before the next frame.
    void post(std::function<void()> job);
    /// The newest display list, or nothing if it has been taken already.
    std::shared_ptr<const rt::DisplayList> take_new_list();

private:
    void run(const std::stop_token& stop);
    void pass_on_input();
    void publish_list();

    rt::FrameLoop& loop_;
    AudioDevice& audio_;
    std::function<void()> on_new_list_;
    std::shared_ptr<const rt::DisplayList> published_;

    std::mutex mutex_;  ///< Guards the four below.
    std::vector<rt::TouchEvent> touches_;
    std::vector<std::function<void()>> jobs_;
    std::optional<rt::Size> display_;
    std::shared_ptr<const rt::DisplayList> new_list_;

    std::jthread thread_;
};

}  // namespace zemblo
