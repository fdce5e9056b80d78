#include "runtime/frame_loop.h"

#include <utility>

namespace rt {

void FrameLoop::go_to(ScreenMaker make_screen) {
    next_screen_ = std::move(make_screen);
    if (!screen_) change_screen();
}

void FrameLoop::resize(Size display) {
    if (std::exchange(display_, display) != display) canvas_ = screen_->set_up(display_);
}

// Per-frame handlers come before the clocks, so that a step never reads a stale rate sample.
void FrameLoop::run_frame(SampleTime start) {
    audio_.begin_frame(start);
    screen_->run_timers();
    const Touch touch = touch_for_screen();
    screen_->notify(touch);
    screen_->step(touch);
    screen_->advance_clocks();
    for (Service* service : services_) service->deliver_events();
    draw();
    if (next_screen_) {
        change_screen();
        draw();  // or the display would flash a screen that has already gone
    }
}

Touch FrameLoop::touch_for_screen() {
    const Touch touch = touches_.next_frame({canvas_, display_});
    if (!cards_.showing()) return touch;
    cards_.handle(touch, canvas_);
    return {};
}

void FrameLoop::draw() {
    screen_->arrange();
    display_list_.begin(canvas_, display_);
    screen_->draw(display_list_);
    screen_->draw_overlay(display_list_);
    for (Service* service : services_) service->draw_overlay(display_list_);
    cards_.draw(display_list_);
}

void FrameLoop::change_screen() {
    if (screen_) {
        screen_->finish_timers();
        screen_->leave();
    }
    screen_ = std::exchange(next_screen_, nullptr)();
    canvas_ = screen_->set_up(display_);
}

}  // namespace rt
