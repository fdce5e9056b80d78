#pragma once

#include <functional>
#include <vector>

namespace rt {

/// A set of numbered countdowns, counted in frames. Each fires once, in the frame in which it reaches 0 or
/// less: anything up to 1 in the next frame, 1.5 in the second.
class Timers {
public:
    using Action = std::function<void()>;

    /// Starts a timer, or starts it again if it is running.
    void set(int number, double frames, Action action);

    bool running() const { return !running_.empty(); }

    // A frame is two passes, so that a timer which an action sets does not lose that same frame.
    void count_down();
    void fire_due();

    /// Fires every running timer now, and any that those set.
    void finish();

private:
    struct Timer {
        int number;
        double frames;
        Action action;
    };

    void fire_within(double frames);

    std::vector<Timer> running_;
};

}  // namespace rt
