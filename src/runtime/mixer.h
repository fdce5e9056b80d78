#pragma once

#include <readerwriterqueue.h>

#include <array>
#include <atomic>
#include <span>
#include <vector>

#include "runtime/audio_command.h"
#include "runtime/limiter.h"

namespace rt {

/// Plays commands at their exact sample, a fixed lead after the time they carry, or at the start of the next
/// block if they are wanted at once.
///
/// One thread posts and one renders. Rendering never locks, allocates or touches a file.
class Mixer final : public AudioSink {
public:
    /// How long after its time a command is heard, unless it is wanted at once. A frame can be late by this,
    /// less the limiter's delay and the device's block, with no harm done.
    static constexpr SampleTime lead = 2048;
    /// Whatever ends a voice fades it over this many samples, so that nothing clicks.
    static constexpr int fade = sample_rate * 8 / 1000;
    /// Room for every row of a song to sound while the voice it replaced is still fading, and to spare.
    static constexpr std::size_t voice_limit = 4096;

    Mixer();

    void post(const AudioCommand& command) override;

    void render(std::span<float> out);
    /// How many samples have been rendered. Any thread may ask.
    SampleTime rendered() const { return rendered_.load(std::memory_order_relaxed); }

private:
    struct Playing {
        Voice voice;
        const Sample* sample;
        int bank;
        std::uint64_t position;  ///< In samples, with 32 bits of fraction.
        std::uint64_t speed;
        bool stopping = false;
        int fade_left = fade;

        void stop();
        void cut() {
            stopping = true;
            fade_left = 0;
        }
        std::size_t samples_left() const;
        void mix_into(std::span<float> out, float gain);
    };

    SampleTime due_time(const AudioCommand& command) const;
    /// A command that a stop of everything follows in the same drain is `silenced`.
    void obey_next(SampleTime now, bool silenced = false);
    void obey(const AudioCommand::Start& start);
    void obey(const AudioCommand::Stop& stop);
    void obey(const AudioCommand::StopBank& stop);
    void obey(const AudioCommand::StopAll& stop);
    void obey(const AudioCommand::SetBankGain& set) { bank_gains_[set.bank] = set.gain; }
    void obey(const AudioCommand::SetMasterGain& set) { master_gain_ = set.gain; }
    void mix(std::span<float> out);
    void drop_ended();

    moodycamel::ReaderWriterQueue<AudioCommand> commands_;
    std::uint64_t posted_ = 0;                       ///< Known to the posting side only.
    std::atomic<std::uint64_t> at_once_posted_ = 0;  ///< Counted after they are in the queue.
    /// The number that the latest stop of everything wanted at once had among all commands, counting from 1.
    std::atomic<std::uint64_t> last_silence_ = 0;
    std::uint64_t at_once_obeyed_ = 0;
    std::uint64_t taken_ = 0;  ///< Of all commands.
    std::atomic<SampleTime> rendered_ = 0;

    SampleTime last_stamp_ = 0;    ///< The time that the last command carried,
    SampleTime last_obeyed_ = 0;   ///< and the time at which it was obeyed.
    std::vector<Playing> voices_;  ///< In the order they started, which is the order of their handles.
    std::size_t made_room_ = 0;  ///< How many of the first voices were cut for others and wait to be dropped.
    std::array<float, bank_limit> bank_gains_{};
    float master_gain_ = 1;
    Limiter limiter_;
};

}  // namespace rt
