#pragma once

#include <cstdint>
#include <variant>

#include "runtime/sample.h"
#include "runtime/time.h"

namespace rt {

/// The handle of a started sound. Handles count upward and are never used again.
enum class Voice : std::uint64_t { none };

inline constexpr int bank_limit = 32;

/// Something for the mixer to do, and the sample at which to do it, or that it is to be done at once.
struct AudioCommand {
    struct Start {
        Voice voice;
        const Sample* sample;
        int bank;
        double pitch;
    };
    struct Stop {
        Voice voice;
    };
    struct StopBank {
        int bank;
    };
    struct StopAll {};
    struct SetBankGain {
        int bank;
        float gain;
    };
    struct SetMasterGain {
        float gain;
    };
    using Action = std::variant<Start, Stop, StopBank, StopAll, SetBankGain, SetMasterGain>;

    SampleTime time;
    Action action;
    /// Done as soon as the mixer takes it, and so is all that was posted before it.
    bool at_once = false;
};

/// Takes commands in the order they are to be done.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual void post(const AudioCommand& command) = 0;
};

}  // namespace rt
