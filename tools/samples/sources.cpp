#include "samples/sources.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "kits.h"
#include "model/notes.h"
#include "playback/row_sound.h"
#include "runtime/time.h"

namespace zemblo {
namespace {

struct Family {
    std::string_view name;
    int program;
    int lowest_key;
};

constexpr int c1 = 24;
constexpr int c2 = 36;
constexpr int c3 = 48;

// Move a range with care: some presets are silent just outside theirs.
constexpr auto families = std::to_array<Family>({
    {"bass", 33, c1},      {"trombone", 57, c1}, {"cello", 42, c1},   {"dbass", 43, c1},
    {"piano", 0, c2},      {"guitar", 27, c2},   {"lvocal", 53, c2},  {"keyboard", 4, c2},
    {"aguitar", 25, c2},   {"bvocal", 52, c2},   {"banjo", 105, c2},  {"clarinet", 71, c2},
    {"saxophone", 65, c2}, {"fhorn", 60, c2},    {"trumpet", 56, c2}, {"harmonica", 22, c2},
    {"violin", 40, c2},    {"viola", 41, c2},    {"harp", 46, c2},    {"flute", 73, c3},
    {"xylophone", 13, c3},
});

constexpr Preset standard_kit{.bank = 128, .program = 0};

/// The page the app opens on plays a kit this much faster. Rendering at a rate higher by as much stores
/// the sounds a fifth low, so that they are natural there.
constexpr double opening_kit_pitch = 1.5;

Source pitched_source(Instrument instrument) {
    const std::string_view name = instruments[instrument].family;
    const auto family = std::ranges::find(families, name, &Family::name);
    if (family == families.end()) throw std::runtime_error(fmt::format("no program for {}", name));

    std::vector<int> keys(sample_count(instrument));
    for (int octave = 0; octave < std::ssize(keys); ++octave) {
        keys[octave] = family->lowest_key + octave * PitchClass::count;
    }
    return {.preset = {.program = family->program}, .render_rate = rt::sample_rate, .keys = keys};
}

Source kit_source(Instrument instrument) {
    std::vector<int> keys;
    for (const KitSound& sound : kit_of(instrument)) keys.push_back(sound.key);
    return {.preset = standard_kit, .render_rate = rt::sample_rate * opening_kit_pitch, .keys = keys};
}

}  // namespace

Source source_of(Instrument instrument) {
    return is_pitched(instrument) ? pitched_source(instrument) : kit_source(instrument);
}

}  // namespace zemblo
