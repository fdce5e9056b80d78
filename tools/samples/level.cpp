#include "samples/level.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace zemblo {
namespace {

/// Leaves a song of ten notes at once under full scale.
constexpr double target_lufs = -21;

// The start volumes take off 6 dB, and a note should then peak between -20 and -9 dBFS. Both ends keep
// a margin, since interpolation moves a peak.
constexpr double lowest_peak_dbfs = -13.6;
constexpr double highest_peak_dbfs = -3.6;

constexpr double silent_lufs = -std::numeric_limits<double>::infinity();
constexpr std::size_t meter_hop = milliseconds(50);

struct MeterDeleter {
    void operator()(ebur128_state* meter) const { ebur128_destroy(&meter); }
};

/// The highest momentary loudness (EBU R 128) of the opening, in LUFS. A measure of the whole sample would
/// leave short notes too loud where it decays, and too soft where it swells.
double loudness(const Audio& audio) {
    const std::unique_ptr<ebur128_state, MeterDeleter> meter{
        ebur128_init(1, rt::sample_rate, EBUR128_MODE_M)};
    if (!meter) throw std::runtime_error("cannot start the loudness meter");

    const std::size_t end = std::min(audio.size(), opening);
    double highest = silent_lufs;
    for (std::size_t start = 0; start < end; start += meter_hop) {
        double momentary = silent_lufs;
        ebur128_add_frames_float(meter.get(), &audio[start], std::min(meter_hop, end - start));
        ebur128_loudness_momentary(meter.get(), &momentary);
        highest = std::max(highest, momentary);
    }
    return highest;
}

/// Scales by the gain that takes `lufs` to the target, or by the nearest that leaves the peak in range.
Pcm levelled(const Audio& audio, double lufs) {
    const double old_peak = peak(audio);
    const double new_peak = std::clamp(old_peak * gain_of(target_lufs - lufs), gain_of(lowest_peak_dbfs),
                                       gain_of(highest_peak_dbfs));
    const double scale = new_peak / old_peak * std::numeric_limits<std::int16_t>::max();

    Pcm pcm(audio.size());
    std::ranges::transform(audio, pcm.begin(), [scale](float value) {
        return static_cast<std::int16_t>(std::lround(value * scale));
    });
    return pcm;
}

}  // namespace

std::vector<Pcm> levelled_notes(std::span<const Audio> notes) {
    std::vector<Pcm> samples;
    for (const Audio& note : notes) samples.push_back(levelled(note, loudness(note)));
    return samples;
}

std::vector<Pcm> levelled_kit(std::span<const Audio> kit) {
    double loudest = silent_lufs;
    for (const Audio& sound : kit) loudest = std::max(loudest, loudness(sound));

    std::vector<Pcm> samples;
    for (const Audio& sound : kit) samples.push_back(levelled(sound, loudest));
    return samples;
}

}  // namespace zemblo
