/*
 * Renders single notes from a SoundFont into mono audio through FluidSynth. The constructor builds
 * the settings, then the synthesiser, then loads the font and selects the preset, and throws if a
 * step it checks fails. render() strikes a key, takes the samples it needs from run(), and
 * silences the channel before it returns. The FluidSynth state lives on between calls, so a note
 * must not leave sound behind for the next one.
 */
#include "samples/synthesiser.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string_view>

namespace zemblo {
namespace {

constexpr int channel = 0;
constexpr int velocity = 100;

// The action is worded to follow "cannot", as in "cannot play key 36".
void require(bool succeeded, std::string_view action) {
    if (!succeeded) throw std::runtime_error(fmt::format("cannot {}", action));
}

fluid_settings_t* new_settings(double sample_rate) {
    fluid_settings_t* settings = new_fluid_settings();
    require(settings != nullptr, "set up the synthesiser");
    fluid_settings_setnum(settings, "synth.sample-rate", sample_rate);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    // Decodes only the selected preset's recordings, not the whole font.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    // Nothing here runs in real time, and a refused lock prints a warning.
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    return settings;
}

}  // namespace

// settings_ is declared before synth_, so it is built first and destroyed last. The synthesiser is
// made from those settings and must not outlive them.
Synthesiser::Synthesiser(const std::filesystem::path& soundfont, Preset preset, double sample_rate)
    : settings_(new_settings(sample_rate), delete_fluid_settings),
      synth_(new_fluid_synth(settings_.get()), delete_fluid_synth) {
    require(synth_ != nullptr, "start the synthesiser");
    fluid_synth_set_interp_method(synth_.get(), channel, FLUID_INTERP_HIGHEST);

    const int font = fluid_synth_sfload(synth_.get(), soundfont.string().c_str(), /*reset_presets=*/0);
    require(font != FLUID_FAILED, fmt::format("load {}", soundfont.string()));
    require(fluid_synth_program_select(synth_.get(), channel, font, preset.bank, preset.program) == FLUID_OK,
            fmt::format("select bank {}, program {}", preset.bank, preset.program));
}

Audio Synthesiser::render(int key, std::size_t length) {
    require(fluid_synth_noteon(synth_.get(), channel, key, velocity) == FLUID_OK,
            fmt::format("play key {}", key));
    Audio note = run(length);

    // The synthesiser works a block ahead. Drain it, or this note would open the next one.
    fluid_synth_all_sounds_off(synth_.get(), channel);
    run(std::size_t{2} * fluid_synth_get_internal_bufsize(synth_.get()));
    return note;
}

// Moves the synthesiser on by `length` samples, so what is sounding carries over into the next
// call. Left and right are averaged into one channel: 0.5 and 0.1 give 0.3.
Audio Synthesiser::run(std::size_t length) {
    Audio left(length);
    Audio right(length);
    const int count = static_cast<int>(length);
    require(fluid_synth_write_float(synth_.get(), count, left.data(), 0, 1, right.data(), 0, 1) == FLUID_OK,
            "render a note");
    std::ranges::transform(left, right, left.begin(), [](float l, float r) { return std::midpoint(l, r); });
    return left;
}

}  // namespace zemblo
