#include "runtime/limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rt {
namespace {

/// About 30 dB a second: slow enough not to follow the waves of a bass note.
constexpr float release_per_block = 1.0046F;

}  // namespace

void Limiter::process(std::span<float> signal) {
    for (float& sample : signal) {
        peak_ = std::max(peak_, std::abs(sample));
        sample = std::exchange(waiting_[cursor_], sample) * gain_;
        gain_ += slope_;
        cursor_ = (cursor_ + 1) % delay;
        if (cursor_ % block == 0) plan_next_block();
    }
}

// The gain runs in straight lines from one block's edge to the next. An edge suits the blocks on both its
// sides, so the whole line suits the block it spans.
void Limiter::plan_next_block() {
    const float room = ceiling / std::max(std::exchange(peak_, 0.0F), ceiling);
    gain_ = target_;
    target_ = std::min({std::exchange(previous_room_, room), room, gain_ * release_per_block});
    slope_ = (target_ - gain_) / block;
}

}  // namespace rt
