#pragma once

#include <chrono>
#include <optional>

#include "runtime/time.h"

namespace rt {

/// Says when frames are due. It goes by the audio device's sample count, so that frames and sound cannot
/// drift apart. The count moves in blocks; the wall clock smooths it in between.
class FramePacer {
public:
    using Seconds = std::chrono::duration<double>;

    /// Takes in that `elapsed` has passed since the last call, and where the device now stands.
    void observe(Seconds elapsed, SampleTime device_count);

    /// The start of the next frame, if it is due.
    std::optional<SampleTime> take_due_frame();
    Seconds until_next_frame() const;

private:
    double position_ = 0;
    SampleTime next_frame_ = 0;
};

}  // namespace rt
