#include "samples/shaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <stdexcept>

namespace zemblo {
namespace {

/// More than an octave under the lowest note, a C of 32.7 Hz.
constexpr double dc_corner_hertz = 10;

/// A note has spoken once it comes this near the peak of its opening.
constexpr double spoken_decibels = -7;
constexpr std::size_t longest_attack = milliseconds(25);

/// This far under its peak, a note is lost in any mix.
constexpr double inaudible_decibels = -45;

constexpr std::size_t shortest_fade_in = milliseconds(1) / 4;
constexpr std::size_t longest_fade_in = milliseconds(5);
constexpr std::size_t longest_fade_out = milliseconds(100);

/// A one-pole high-pass. Subtracting the mean would not do: the offset follows the note's envelope.
void block_dc(Audio& audio) {
    const double pole = std::exp(-2 * std::numbers::pi * dc_corner_hertz / rt::sample_rate);
    double offset = 0;
    for (float& value : audio) {
        offset = std::lerp(static_cast<double>(value), offset, pole);
        value -= static_cast<float>(offset);
    }
}

/// How many samples pass before one reaches `level`. Reverse iterators count from the end.
template <class Iterator>
std::size_t count_under(double level, Iterator first, Iterator last) {
    return std::find_if(first, last, [level](float value) { return std::abs(value) >= level; }) - first;
}

/// Raises `length` samples from silence along a half cosine. A reverse iterator fades out.
template <class Iterator>
void fade(Iterator silent_end, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        const double phase = std::numbers::pi * static_cast<double>(i) / static_cast<double>(length);
        silent_end[i] *= static_cast<float>((1 - std::cos(phase)) / 2);
    }
}

void trim_lead_in(Audio& audio) {
    const float early_peak = peak(std::span(audio).first(opening));
    const auto time_to_reach = [&](double decibels) {
        return count_under(early_peak * gain_of(decibels), audio.begin(), audio.end());
    };
    const std::size_t silence = time_to_reach(inaudible_decibels);
    const std::size_t attack = time_to_reach(spoken_decibels) - silence;
    const std::size_t excess = attack - std::min(attack, longest_attack);
    audio.erase(audio.begin(), audio.begin() + silence + excess);
    // The fade grows with the cut, so a struck note, which loses only silence, keeps its transient.
    fade(audio.begin(), std::clamp(excess, shortest_fade_in, longest_fade_in));
}

void trim_tail(Audio& audio) {
    const double inaudible = peak(audio) * gain_of(inaudible_decibels);
    const std::size_t tail = count_under(inaudible, audio.rbegin(), audio.rend());
    audio.resize(std::min(audio.size() - tail, longest_sample));
    fade(audio.rbegin(), std::min(audio.size() / 4, longest_fade_out));
}

}  // namespace

Audio shaped(Audio take) {
    if (peak(take) == 0) throw std::runtime_error("the SoundFont is silent at one of the keys");
    block_dc(take);
    trim_lead_in(take);
    trim_tail(take);
    return take;
}

}  // namespace zemblo
