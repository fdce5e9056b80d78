/*
 * Turns posted audio commands into a picture of what sounds now, what has started and at what
 * gains, which can be compared as plain text. Each command passes through `post` to the `obey` for
 * its action's type, which updates the voices or the gains.
 */
#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <vector>

#include "runtime/audio_command.h"

namespace zemblo {

/// Follows the audio commands as a mixer would, with samples that never end. A note is written as its
/// sample and its pitch: "piano_c_03 1.914".
class RecordedSound final : public rt::AudioSink {
public:
    void post(const rt::AudioCommand& command) override {
        std::visit([this](const auto& action) { this->obey(action); }, command.action);
    }

    // Ordered by voice, as the map keeps them, and not by when they started.
    std::vector<std::string> sounding() const {
        std::vector<std::string> all;
        for (const auto& voice : voices_) all.push_back(spelt(voice.second));
        return all;
    }

    // Every start in the order posted; stops take nothing out.
    std::vector<std::string> started;
    // Holds a bank only once its gain has been set.
    std::map<int, float> bank_gains;
    float master_gain = 1;

private:
    using Command = rt::AudioCommand;

    static std::string spelt(const Command::Start& start) {
        return fmt::format("{} {}", start.sample->name(), start.pitch);
    }

    void obey(const Command::Start& start) {
        // A voice still in the map keeps its earlier note, though the new start is logged below
        // all the same.
        voices_.emplace(start.voice, start);
        started.push_back(spelt(start));
    }
    void obey(const Command::Stop& stop) { voices_.erase(stop.voice); }
    void obey(const Command::StopBank& stop) {
        std::erase_if(voices_, [&](const auto& voice) { return voice.second.bank == stop.bank; });
    }
    void obey(const Command::StopAll& /*stop*/) { voices_.clear(); }
    void obey(const Command::SetBankGain& set) { bank_gains[set.bank] = set.gain; }
    void obey(const Command::SetMasterGain& set) { master_gain = set.gain; }

    // Whole starts, not their spelling, since stopping a bank has to match on `bank`.
    std::map<rt::Voice, Command::Start> voices_;
};

}  // namespace zemblo
