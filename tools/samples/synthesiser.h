#pragma once

#include <fluidsynth.h>

#include <cstddef>
#include <filesystem>
#include <memory>

#include "samples/audio.h"

namespace zemblo {

/// A General MIDI sound, counted from 0.
struct Preset {
    int bank = 0;
    int program = 0;
};

/// Plays one preset of a SoundFont, dry and a note at a time. Failures throw a std::runtime_error.
class Synthesiser {
public:
    Synthesiser(const std::filesystem::path& soundfont, Preset preset, double sample_rate);

    /// The first `length` samples of a key that is struck and held.
    Audio render(int key, std::size_t length);

private:
    Audio run(std::size_t length);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_;
};

}  // namespace zemblo
