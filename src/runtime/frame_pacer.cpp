#include "runtime/frame_pacer.h"

#include <algorithm>

namespace rt {
namespace {

constexpr FramePacer::Seconds smoothing{0.1};

/// Frames missed for longer than this were not a hiccup but a suspend, and are not made up for.
constexpr SampleTime longest_gap = sample_rate / 4;

}  // namespace

void FramePacer::observe(Seconds elapsed, SampleTime device_count) {
    position_ += elapsed.count() * sample_rate;
    position_ += (static_cast<double>(device_count) - position_) * std::min(1.0, elapsed / smoothing);

    const auto now = static_cast<SampleTime>(position_);
    if (now - next_frame_ > longest_gap) next_frame_ = now;
}

std::optional<SampleTime> FramePacer::take_due_frame() {
    if (static_cast<double>(next_frame_) > position_) return std::nullopt;
    next_frame_ += samples_per_frame;
    return next_frame_ - samples_per_frame;
}

FramePacer::Seconds FramePacer::until_next_frame() const {
    return Seconds{(static_cast<double>(next_frame_) - position_) / sample_rate};
}

}  // namespace rt
