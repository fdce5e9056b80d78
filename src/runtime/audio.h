#pragma once

#include <bitset>
#include <utility>

#include "runtime/audio_command.h"

namespace rt {

/// Sampled audio as the frame loop sees it. Every call becomes a command stamped with the present sample
/// time: the start of the frame, or the instant inside it that a clock has reached.
class Audio {
public:
    /// While one lives, what is posted is done at once, for a sound that someone is waiting to hear. What was
    /// posted before is done with it, early, so what this posts must begin by stopping all sound: then none
    /// of that is heard out of its time, and the mixer need not start what the stop would end unheard.
    class AtOnce {
    public:
        explicit AtOnce(Audio& audio) : audio_(audio), was_(std::exchange(audio.at_once_, true)) {}
        AtOnce(const AtOnce&) = delete;
        ~AtOnce() { audio_.at_once_ = was_; }

    private:
        Audio& audio_;
        bool was_;
    };

    explicit Audio(AudioSink& sink) : sink_(sink) {}

    void begin_frame(SampleTime start);
    /// Moves the present to `offset` samples into the frame. It never moves back.
    void advance_to(int offset);

    /// Plays a sample once, at `pitch` times its rate. Nothing sounds if its bank is not loaded.
    Voice start(const Sample& sample, int bank, double pitch);
    /// Does nothing to a voice that has ended.
    void stop(Voice voice);
    void stop_all() { post(AudioCommand::StopAll{}); }

    void set_master_gain(double gain) { post(AudioCommand::SetMasterGain{static_cast<float>(gain)}); }
    void set_bank_gain(int bank, double gain) {
        post(AudioCommand::SetBankGain{bank, static_cast<float>(gain)});
    }

    // All samples stay in memory, so a load is complete when it returns.
    void load_bank(int bank) { loaded_.set(bank); }
    void unload_bank(int bank);
    bool bank_loaded(int bank) const { return loaded_.test(bank); }

private:
    void post(const AudioCommand::Action& action) { sink_.post({now_, action, at_once_}); }

    AudioSink& sink_;
    SampleTime frame_start_ = 0;
    SampleTime now_ = 0;
    bool at_once_ = false;
    std::uint64_t voices_started_ = 0;
    std::bitset<bank_limit> loaded_;
};

}  // namespace rt
