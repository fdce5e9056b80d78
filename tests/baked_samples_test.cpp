/*
 * Measures the sample files that the instruments play and holds them to limits on level, attack,
 * clicks, sustain, tail and pitch. The for_ templates read the WAV files and hand them to a check;
 * for_every_note() skips unpitched instruments and adds the family's row from the table. Pitch
 * goes through darkened() and self_similarity() into measured_key(). The last test tries that
 * chain on synthetic tones, so if it fails, the tuning results mean little.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/instruments.h"
#include "playback/row_sound.h"
#include "runtime/time.h"
#include "runtime/wav.h"

namespace zemblo {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

using Pcm = std::span<const std::int16_t>;

constexpr double full_scale = 32768;

// lowest_key is the MIDI key expected of sample number 1; each further number lies an octave
// higher.
struct Family {
    std::string_view name;
    int lowest_key;
    bool sustains;
};

constexpr auto families = std::to_array<Family>({
    {"bass", 24, false},      {"trombone", 24, true}, {"cello", 24, true},   {"dbass", 24, true},
    {"piano", 36, false},     {"guitar", 36, false},  {"lvocal", 36, true},  {"keyboard", 36, false},
    {"aguitar", 36, false},   {"bvocal", 36, true},   {"banjo", 36, false},  {"clarinet", 36, true},
    {"saxophone", 36, true},  {"fhorn", 36, true},    {"trumpet", 36, true}, {"harmonica", 36, true},
    {"violin", 36, true},     {"viola", 36, true},    {"harp", 36, false},   {"flute", 48, true},
    {"xylophone", 48, false},
});

constexpr std::size_t milliseconds(std::size_t count) {
    return count * rt::sample_rate / 1000;
}

/// As much of the span between two times, in milliseconds, as the sound has.
Pcm between(Pcm pcm, std::size_t from, std::size_t to) {
    // Both ends are clamped, so a sound of 200 ms gives an empty span for 5000 to 5100, not a read
    // out of range.
    const Pcm head = pcm.first(std::min(pcm.size(), milliseconds(to)));
    return head.subspan(std::min(head.size(), milliseconds(from)));
}

double peak_dbfs(Pcm pcm) {
    int peak = 0;
    // Taken as int, since the magnitude of -32768 does not fit in 16 bits. Silence gives minus
    // infinity, which passes an upper limit and fails a finite lower one.
    for (const int value : pcm) peak = std::max(peak, std::abs(value));
    return 20 * std::log10(peak / full_scale);
}

double hertz_of(double key) {
    return 440 * std::exp2((key - 69) / 12);
}

/// A one-pole low-pass. The upper partials of stiff strings and of bars are not harmonic, and would mislead.
std::vector<double> darkened(Pcm pcm) {
    constexpr double corner_hertz = 80;
    std::vector<double> dark;
    double state = 0;
    for (const double value : pcm) {
        state += (value - state) * (2 * std::numbers::pi * corner_hertz / rt::sample_rate);
        dark.push_back(state);
    }
    return dark;
}

/// How like itself the sound is at each lag, from -1 to 1. A spread of points serves as well as all of them.
std::vector<double> self_similarity(std::span<const double> sound, std::size_t lags) {
    constexpr std::size_t stride = 13;
    std::vector<double> similarity(lags);
    for (std::size_t lag = 0; lag < lags; ++lag) {
        double product = 0;
        double energy = 0;
        // Stopping short by lags keeps i + lag in range and gives every lag the same points, so
        // that the values compare. The sound must be longer than lags, or energy stays 0.
        for (std::size_t i = 0; i + lags < sound.size(); i += stride) {
            const double now = sound[i];
            const double later = sound[i + lag];
            product += now * later;
            energy += now * now + later * later;
        }
        similarity[lag] = 2 * product / energy;
    }
    return similarity;
}

/// The pitch as a fractional MIDI key, by McLeod's method: the period is the first lag at which the sound
/// repeats nearly as well as it ever does. It is not told what to expect, so a wrong octave shows.
double measured_key(Pcm pcm) {
    // Key 22 is two semitones below the lowest key in the table, so the longest period expected
    // still peaks within the range.
    const auto longest_period = static_cast<std::size_t>(rt::sample_rate / hertz_of(22));
    const std::vector<double> similarity = self_similarity(darkened(between(pcm, 50, 1050)), longest_period);

    const auto end = similarity.end() - 1;
    // Lag 0 matches perfectly, so the search starts only where that first hump has fallen below
    // zero.
    const auto first_trough = std::find_if(similarity.begin(), end, [](double value) { return value < 0; });
    // Twice the period matches about as well as the period itself. Taking the first peak within a
    // tenth of the best, not the best, avoids an octave too low.
    const double good_enough = 0.9 * *std::max_element(first_trough, similarity.end());
    for (auto at = first_trough; at < end; ++at) {
        if (at[0] < good_enough || at[0] < at[1]) continue;
        // The top of the parabola through three neighbours: 0.8, 1.0 and 0.9 give -0.1 / -0.6, so
        // the peak lies 0.17 of a sample later.
        const double vertex = (at[-1] - at[1]) / (2 * (at[-1] - 2 * at[0] + at[1]));
        const double period = static_cast<double>(at - similarity.begin()) + vertex;
        return 12 * std::log2(rt::sample_rate / period / hertz_of(0));
    }
    // No peak was found. Key 0 is far below the table's keys, so the tuning check fails.
    return 0;
}

template <class Check>
void for_each_sample(Instrument instrument, Check check) {
    const std::filesystem::path folder = ZEMBLO_ASSETS_DIR "/samples";
    for (int number = 1; number <= sample_count(instrument); ++number) {
        const std::string name = sample_name(instrument, number);
        SCOPED_TRACE(name);
        // The sound lasts only for this call, so a check must not keep the span.
        check(rt::read_wav(folder / (name + ".wav")), number);
    }
}

template <class Check>
void for_every_sample(Check check) {
    for (const Instrument instrument : Instrument::all()) {
        for_each_sample(instrument, [&](Pcm pcm, int) { check(pcm); });
    }
}

template <class Check>
void for_every_note(Check check) {
    for (const Instrument instrument : Instrument::all()) {
        if (!is_pitched(instrument)) continue;
        const auto family = std::ranges::find(families, instruments[instrument].family, &Family::name);
        ASSERT_NE(family, families.end()) << instruments[instrument].family;
        for_each_sample(instrument, [&](Pcm pcm, int octave) { check(pcm, *family, octave); });
    }
}

TEST(BakedSamples, PeakWithinTheRangeTheMixerExpects) {
    for_every_sample([](Pcm pcm) { EXPECT_THAT(peak_dbfs(pcm), AllOf(Ge(-14), Le(-3))); });
}

// If the first half second peaks at -6 dBFS, its first 30 ms must reach -16.
TEST(BakedSamples, SpeakWithinThirtyMilliseconds) {
    for_every_sample(
        [](Pcm pcm) { EXPECT_GE(peak_dbfs(between(pcm, 0, 30)), peak_dbfs(between(pcm, 0, 500)) - 10); });
}

TEST(BakedSamples, StartAndEndWithoutAClick) {
    for_every_sample([](Pcm pcm) {
        ASSERT_GT(pcm.size(), milliseconds(50));
        EXPECT_LT(peak_dbfs(pcm.first(2)), -60);
        // -70 dBFS is a sample value of about 10, and the -60 allowed at the start about 33.
        EXPECT_LT(peak_dbfs(pcm.last(milliseconds(1))), -70);
        // An offset would thump wherever a note is stopped early.
        const double mean = std::accumulate(pcm.begin(), pcm.end(), 0.0) / static_cast<double>(pcm.size());
        EXPECT_NEAR(mean / full_scale, 0, 0.0005);
    });
}

TEST(BakedSamples, HoldABarIfTheySustain) {
    for_every_note([](Pcm pcm, const Family& family, int) {
        if (!family.sustains) return;
        EXPECT_GE(pcm.size(), milliseconds(5200));
        EXPECT_GE(peak_dbfs(between(pcm, 5000, 5100)), peak_dbfs(pcm) - 12);
    });
}

// Pairs with the check for clicks: the last millisecond must stay below -70 dBFS, yet something in
// the last 250 must rise above it.
TEST(BakedSamples, KeepNoSilentTail) {
    for_every_sample(
        [](Pcm pcm) { EXPECT_GT(peak_dbfs(pcm.last(std::min(pcm.size(), milliseconds(250)))), -70); });
}

TEST(BakedSamples, AreInTuneAndInTheirOctave) {
    for_every_note([](Pcm pcm, const Family& family, int octave) {
        // Piano sample 3, for example, should be key 36 + 24 = 60, give or take 20 cents.
        EXPECT_NEAR(measured_key(pcm), family.lowest_key + 12 * (octave - 1), 0.2);
    });
}

TEST(BakedSamples, PitchMeasureTellsCentsAndOctavesApart) {
    for (const double key : {24.0, 48.0, 59.75, 60.25, 72.0, 96.25}) {
        const double step = 2 * std::numbers::pi * hertz_of(key) / rt::sample_rate;
        // Shorter than the window measured_key() asks for, so 250 ms are measured. The two
        // partials together stay below 12000, which fits 16 bits.
        std::vector<std::int16_t> tone(milliseconds(300));
        double phase = 0;
        for (std::int16_t& value : tone) {
            // The octave above is the stronger partial, as it is in most low notes.
            value = static_cast<std::int16_t>(4000 * std::sin(phase) + 8000 * std::sin(2 * phase));
            phase += step;
        }
        EXPECT_NEAR(measured_key(tone), key, 0.03);
    }
}

}  // namespace
}  // namespace zemblo
