#pragma once

#include <cstdint>
#include <variant>

#include "runtime/sample.h"
#include "runtime/time.h"

namespace rt {

/// The handle of a started sound. Handles count upward and are never used again.
enum class Voice : std::uint64_t { none };

inline constexpr int bank_limit = 32;

/// Something for the mixer to do, and the sample at which to do it.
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
};

/// Takes commands in order of time.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual void post(const AudioCommand& command) = 0;
};

}  // namespace rt
