#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "headless/headless_app.h"
#include "host/audio_device.h"
#include "runtime/mixer.h"

namespace zemblo {

/// Where sound begins after some silence.
inline std::vector<std::ptrdiff_t> onsets(std::span<const float> audio) {
    constexpr int silence = 500;
    std::vector<std::ptrdiff_t> found;
    std::ptrdiff_t last_sound = -silence - 1;
    for (std::ptrdiff_t i = 0; i < std::ssize(audio); ++i) {
        if (audio[i] == 0) continue;
        if (i - last_sound > silence) found.push_back(i);
        last_sound = i;
    }
    return found;
}

inline double samples_per_step(Tempo tempo) {
    return rt::sample_rate / (12 * tempo.value());
}

/// How far, in samples, the worst onset lies from a beat that starts with the first.
inline double worst_onset_error(std::span<const std::ptrdiff_t> times, double beat) {
    double worst = 0;
    for (const std::ptrdiff_t time : times) {
        worst = std::max(worst, std::abs(std::remainder(static_cast<double>(time - times.front()), beat)));
    }
    return worst;
}

/// Renders what the frames so far have asked for, and returns all of it from the mixer's present on.
inline std::vector<float> render_up_to(const HeadlessApp& app, rt::Mixer& mixer) {
    std::vector<float> audio(app.now() + rt::Mixer::lead - mixer.rendered());
    mixer.render(audio);
    return audio;
}

/// The app and its sound device as the program runs them: the mixer renders a device block at a time, and
/// before each block the frames run that its count has reached. All that it renders is kept.
class DeviceBlocks {
public:
    DeviceBlocks(HeadlessApp& app, rt::Mixer& mixer) : app_(app), mixer_(mixer) {}

    /// Renders until the count reaches `time`. The frames that are due there are still to run.
    void play_until(rt::SampleTime time) {
        while (mixer_.rendered() < time) {
            while (app_.now() <= mixer_.rendered()) app_.run();
            heard_.resize(heard_.size() + AudioDevice::block);
            mixer_.render(std::span(heard_).last(AudioDevice::block));
        }
    }

    /// From the first sample on.
    std::span<const float> heard() const { return heard_; }

private:
    HeadlessApp& app_;
    rt::Mixer& mixer_;
    std::vector<float> heard_;
};

/// A song file in which an instrument starts the same note at every `every`th step.
inline std::string metronome_song(Tempo tempo, int every = 1, Instrument instrument = piano, int row = 35) {
    std::string text = fmt::format("[master]\nfirstload=0\n[grid1{}]\n", int{instrument});
    for (int step = 0; step < grid_width; step += every) text += fmt::format("cell_{}_{}=1\n", step, row);
    return text + fmt::format("[settings1]\ntempo={}\n", tempo.value());
}

}  // namespace zemblo
