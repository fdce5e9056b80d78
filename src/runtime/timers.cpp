/*
 * Keeps countdowns in an unsorted list and fires them through one loop, which looks for the lowest
 * count anew after every action.
 */
#include "runtime/timers.h"

#include <algorithm>
#include <limits>

namespace rt {

void Timers::set(int number, double frames, Action action) {
    std::erase_if(running_, [&](const Timer& timer) { return timer.number == number; });
    running_.push_back({number, frames, std::move(action)});
}

void Timers::count_down() {
    for (Timer& timer : running_) timer.frames -= 1;
}

void Timers::fire_due() {
    fire_within(0);
}

void Timers::finish() {
    // This returns only once no timer is left, so an action must not set its own timer again
    // without end.
    fire_within(std::numeric_limits<double>::infinity());
}

void Timers::fire_within(double frames) {
    while (true) {
        const auto soonest = std::ranges::min_element(running_, {}, &Timer::frames);
        if (soonest == running_.end() || soonest->frames > frames) return;
        // The action is moved out and its timer erased before the call, because the action may
        // itself set timers and so change the list.
        const Action action = std::move(soonest->action);
        running_.erase(soonest);
        action();
    }
}

}  // namespace rt
