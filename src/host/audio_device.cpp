#include "host/audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <future>
#include <utility>

namespace zemblo {
namespace {

constexpr AudioDevice::Seconds patience{1};

/// A longer wait between two looks means that the whole process was asleep, and the device with it.
constexpr AudioDevice::Seconds longest_look{0.1};

}  // namespace

AudioDevice::AudioDevice(rt::Mixer& mixer, std::function<void()> on_silence)
    : mixer_(mixer), on_silence_(std::move(on_silence)) {
    SDL_AudioSpec wanted{};
    wanted.freq = rt::sample_rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = block;
    wanted.callback = fill;
    wanted.userdata = this;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    if (device_ == 0) return;
    // SDL would wait for a wedged device for ever. The songs are saved by now, so it is safe not to.
    const auto closing = std::async(std::launch::async, SDL_CloseAudioDevice, device_);
    if (closing.wait_for(2 * patience) == std::future_status::timeout) {
        std::_Exit(std::uncaught_exceptions() > 0 ? EXIT_FAILURE : EXIT_SUCCESS);
    }
}

void AudioDevice::fill(void* self, Uint8* buffer, int bytes) {
    auto& device = *static_cast<AudioDevice*>(self);
    device.mixer_.render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
    device.asked_.store(true, std::memory_order_relaxed);
}

rt::SampleTime AudioDevice::sample_count(Seconds elapsed) {
    elapsed = std::min(elapsed, longest_look);
    const bool unheard = device_ == 0 || stalled(elapsed);
    if (unheard) render_unheard(elapsed);

    // SDL goes on calling back for a device that has been unplugged, and throws the sound away.
    const bool silent = unheard || SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
    if (silent && on_silence_) std::exchange(on_silence_, nullptr)();
    return mixer_.rendered();
}

bool AudioDevice::stalled(Seconds elapsed) {
    not_asked_for_ = asked_.exchange(false, std::memory_order_relaxed) ? Seconds{} : not_asked_for_ + elapsed;
    return not_asked_for_ > patience;
}

void AudioDevice::render_unheard(Seconds length) {
    std::array<float, block> nowhere{};
    samples_owed_ += length.count() * rt::sample_rate;

    if (device_ != 0) SDL_LockAudioDevice(device_);  // a stalled device may come back to life
    while (samples_owed_ >= block) {
        mixer_.render(nowhere);
        samples_owed_ -= block;
    }
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

}  // namespace zemblo
