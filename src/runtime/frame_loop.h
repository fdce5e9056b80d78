#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/audio.h"
#include "runtime/cards.h"
#include "runtime/display_list.h"
#include "runtime/screen.h"
#include "runtime/service.h"
#include "runtime/touch.h"

namespace rt {

/// Runs the current screen a frame at a time. When frames are due is for the caller to say: the host goes by
/// the audio device, and a test simply loops.
class FrameLoop {
public:
    using ScreenMaker = std::function<std::shared_ptr<Screen>()>;

    FrameLoop(Audio& audio, Cards& cards, Size display) : audio_(audio), cards_(cards), display_(display) {}

    void add_service(Service& service) { services_.push_back(&service); }

    /// Moves to another screen when the frame has ended, or at once if none is shown yet. A screen that
    /// someone else also owns lives on while it is not shown.
    void go_to(ScreenMaker make_screen);
    void resize(Size display);
    TouchQueue& touches() { return touches_; }

    void run_frame(SampleTime start);
    /// For an end: runs at once what the screen has still pending. A screen that has gone did so as it went.
    void finish_timers() { screen_->finish_timers(); }

    const Screen& screen() const { return *screen_; }
    const DisplayList& display_list() const { return display_list_; }

private:
    Touch touch_for_screen();
    void draw();
    void change_screen();

    Audio& audio_;
    Cards& cards_;
    Size display_;
    Size canvas_;
    std::vector<Service*> services_;
    std::shared_ptr<Screen> screen_;
    ScreenMaker next_screen_;
    TouchQueue touches_;
    DisplayList display_list_;
};

}  // namespace rt
