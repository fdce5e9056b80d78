#pragma once

#include <functional>

namespace rt {

/// A position that runs along a row of evenly spaced moments, numbered from 0, and fires each one it reaches.
///
/// A moment runs with the clock standing exactly on it, and may change the speed, move the clock or stop it.
/// The rest of the frame is then spent from the new position at the new speed, so no time is ever lost.
class StepClock {
public:
    /// Gets the moment, and how many samples into the frame the clock reached it.
    using MomentHandler = std::function<void(int moment, int offset)>;

    explicit StepClock(int spacing) : spacing_(spacing) {}

    void start(int position);
    void stop() { running_ = false; }
    /// A moment that lies at the new position is the next to fire.
    void move_to(int position);
    /// In units a frame, above 0.
    void set_speed(double speed) { speed_ = speed; }
    bool running() const { return running_; }

    /// Runs the clock for one frame.
    void advance(const MomentHandler& fire);

private:
    int spacing_;
    int next_moment_ = 0;
    double position_ = 0;
    double speed_ = 1;
    bool running_ = false;
};

}  // namespace rt
