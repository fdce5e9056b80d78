#include "runtime/step_clock.h"

#include <cmath>

#include "runtime/time.h"

namespace rt {

void StepClock::start(int position) {
    move_to(position);
    running_ = true;
}

void StepClock::move_to(int position) {
    position_ = position;
    next_moment_ = (position + spacing_ - 1) / spacing_;
}

void StepClock::advance(const MomentHandler& fire) {
    double spent = 0;  // of this frame
    while (running_) {
        const double moment_position = next_moment_ * spacing_;
        const double reached = spent + (moment_position - position_) / speed_;

        // Deciding by the rounded offset keeps a moment on a frame's edge from depending on the last bit.
        const long offset = std::lround(reached * samples_per_frame);
        if (offset >= samples_per_frame) {
            position_ += (1 - spent) * speed_;
            return;
        }
        spent = reached;
        position_ = moment_position;
        fire(next_moment_++, static_cast<int>(offset));
    }
}

}  // namespace rt
