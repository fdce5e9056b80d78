/*
 * Guards the command stream: starting from or unloading a bank that is not loaded posts nothing,
 * and time never runs backwards, even across frames.
 */
#include "runtime/audio.h"

#include <algorithm>

namespace rt {

void Audio::begin_frame(SampleTime start) {
    frame_start_ = start;
    advance_to(0);
}

void Audio::advance_to(int offset) {
    now_ = std::max(now_, frame_start_ + offset);
}

Voice Audio::start(const Sample& sample, int bank, double pitch) {
    if (!bank_loaded(bank)) return Voice::none;
    // Counted up first, so handles begin at 1 and none is never given out.
    const Voice voice{++voices_started_};
    post(AudioCommand::Start{voice, &sample, bank, pitch});
    return voice;
}

void Audio::stop(Voice voice) {
    if (voice != Voice::none) post(AudioCommand::Stop{voice});
}

void Audio::unload_bank(int bank) {
    if (!bank_loaded(bank)) return;
    loaded_.reset(bank);
    post(AudioCommand::StopBank{bank});
}

}  // namespace rt
