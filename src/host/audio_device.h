#pragma once

#include <SDL_audio.h>

#include <atomic>
#include <functional>
#include <string>

#include "runtime/frame_pacer.h"
#include "runtime/mixer.h"

namespace zemblo {

/// Plays the mixer, and keeps the time that frames go by. When there is no device, or it stops asking for
/// sound, the mixer is run to nowhere by the wall clock, so the app goes on in silence.
class AudioDevice {
public:
    using Seconds = rt::FramePacer::Seconds;
    /// How many samples the device asks for at a time.
    static constexpr int block = 256;

    /// `on_silence` is called at most once, from sample_count.
    AudioDevice(rt::Mixer& mixer, std::function<void()> on_silence);
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// How far the sound has got, `elapsed` after the last call.
    rt::SampleTime sample_count(Seconds elapsed);

private:
    static void fill(void* self, Uint8* buffer, int bytes);
    bool stalled(Seconds elapsed);
    void render_unheard(Seconds length);

    rt::Mixer& mixer_;
    std::function<void()> on_silence_;
    SDL_AudioDeviceID device_ = 0;
    std::atomic<bool> asked_ = false;
    Seconds not_asked_for_{};
    double samples_owed_ = 0;
};

}  // namespace zemblo
