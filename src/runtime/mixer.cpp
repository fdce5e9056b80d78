#include "runtime/mixer.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {
namespace {

constexpr int fraction_bits = 32;
constexpr float full_scale = 32768;

/// Of all that a stop of everything follows, only the gains are still heard after it.
template <class Action>
constexpr bool outlasts_a_stop =
    std::is_same_v<Action, AudioCommand::SetBankGain> || std::is_same_v<Action, AudioCommand::SetMasterGain>;

/// The queue grows on the posting side if it must, so this is no limit.
constexpr std::size_t commands_expected = 2 * Mixer::voice_limit;

/// The Catmull-Rom weights of four neighbouring points, for evenly spaced places between the middle two.
constexpr int phase_bits = 10;
alignas(16) constexpr auto cubic_weights = [] {
    std::array<std::array<float, 4>, 1 << phase_bits> weights{};
    for (std::size_t phase = 0; phase < weights.size(); ++phase) {
        const float t = static_cast<float>(phase) / weights.size();
        weights[phase] = {((2 - t) * t - 1) * t / 2, ((3 * t - 5) * t * t + 2) / 2,
                          ((4 - 3 * t) * t + 1) * t / 2, (t - 1) * t * t / 2};
    }
    return weights;
}();

/// What is left of a voice's gain as it fades, by the samples left.
constexpr auto fade_gains = [] {
    std::array<float, Mixer::fade> gains{};
    for (int left = 0; left < Mixer::fade; ++left) gains[left] = static_cast<float>(left) / Mixer::fade;
    return gains;
}();

float interpolate(const Sample& sample, std::uint64_t position) {
    const std::int16_t* points = sample.points_around(position >> fraction_bits);
    const auto& weights = cubic_weights[static_cast<std::uint32_t>(position) >> (fraction_bits - phase_bits)];
#if defined(__SSE2__)
    // The same sums in the same order, with the four points converted and weighed at once.
    const __m128i words = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(points));
    const __m128 terms = _mm_mul_ps(_mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(words, words), 16)),
                                    _mm_load_ps(weights.data()));
    const __m128 pairs = _mm_add_ps(terms, _mm_shuffle_ps(terms, terms, _MM_SHUFFLE(2, 3, 0, 1)));
    return _mm_cvtss_f32(_mm_add_ss(pairs, _mm_movehl_ps(pairs, pairs)));
#else
    const auto term = [&](int i) { return weights[i] * static_cast<float>(points[i]); };
    return (term(0) + term(1)) + (term(2) + term(3));
#endif
}

}  // namespace

Mixer::Mixer() : commands_(commands_expected) {
    voices_.reserve(2 * voice_limit);
    bank_gains_.fill(1);
}

void Mixer::post(const AudioCommand& command) {
    commands_.enqueue(command);
    ++posted_;
    if (!command.at_once) return;
    at_once_posted_.fetch_add(1, std::memory_order_release);
    // Published after it is counted, so that a renderer that sees it also sees it in the count.
    if (std::holds_alternative<AudioCommand::StopAll>(command.action))
        last_silence_.store(posted_, std::memory_order_release);
}

void Mixer::render(std::span<float> out) {
    SampleTime now = rendered();
    // What is wanted at once may lie behind commands that are not due yet. It takes them along, so that
    // everything is still done in the order it was posted. What a stop of everything follows there would
    // stop before it sounded, and is passed over but for its gains. The stop is read before the count, so
    // that it always lies within the drain.
    const std::uint64_t silence = last_silence_.load(std::memory_order_acquire);
    const std::uint64_t at_once = at_once_posted_.load(std::memory_order_acquire);
    while (at_once_obeyed_ < at_once) obey_next(now, taken_ + 1 < silence);

    for (std::span<float> rest = out; !rest.empty();) {
        const AudioCommand* next = commands_.peek();
        const auto wait = next ? due_time(*next) - now : std::ssize(rest);
        if (wait <= 0) {
            obey_next(now);
            continue;
        }
        const auto count = std::min(wait, std::ssize(rest));
        mix(rest.first(count));
        rest = rest.subspan(count);
        now += count;
    }
    limiter_.process(out);
    rendered_.store(now, std::memory_order_relaxed);
}

// After a stall several steps arrive at once, all overdue. Obeyed together, each would cut the one before
// it short of being heard. So a late run keeps half its spacing, and hurries until it is back on the beat.
SampleTime Mixer::due_time(const AudioCommand& command) const {
    if (command.at_once) return last_obeyed_;
    const SampleTime on_time = command.time + lead - Limiter::delay;
    return std::max(on_time, last_obeyed_ + (command.time - last_stamp_) / 2);
}

void Mixer::obey_next(SampleTime now, bool silenced) {
    const AudioCommand& next = *commands_.peek();
    std::visit(
        [this, silenced](const auto& action) {
            if (!silenced || outlasts_a_stop<std::decay_t<decltype(action)>>) this->obey(action);
        },
        next.action);
    last_stamp_ = next.time;
    last_obeyed_ = now;
    if (next.at_once) ++at_once_obeyed_;
    ++taken_;
    commands_.pop();
}

// The oldest voice makes room, silenced where it stands. It is left to the next mix to drop, or to a start
// that finds the spare room full: moving all the others down at every start would take longer than a block
// when every row restarts at once.
void Mixer::obey(const AudioCommand::Start& start) {
    if (voices_.size() - made_room_ == voice_limit) voices_[made_room_++].cut();
    if (voices_.size() == voices_.capacity()) drop_ended();
    const auto speed = static_cast<std::uint64_t>(std::ldexp(start.pitch, fraction_bits));
    voices_.push_back({start.voice, start.sample, start.bank, 0, speed});
}

void Mixer::obey(const AudioCommand::Stop& stop) {
    const auto found = std::ranges::lower_bound(voices_, stop.voice, {}, &Playing::voice);
    if (found != voices_.end() && found->voice == stop.voice) found->stop();
}

void Mixer::obey(const AudioCommand::StopBank& stop) {
    for (Playing& playing : voices_) {
        if (playing.bank == stop.bank) playing.stop();
    }
}

void Mixer::obey(const AudioCommand::StopAll& /*stop*/) {
    for (Playing& playing : voices_) playing.stop();
}

void Mixer::mix(std::span<float> out) {
    std::ranges::fill(out, 0.0F);
    for (Playing& playing : voices_)
        playing.mix_into(out, master_gain_ * bank_gains_[playing.bank] / full_scale);
    drop_ended();
}

void Mixer::drop_ended() {
    std::erase_if(voices_, [](const Playing& playing) { return playing.samples_left() == 0; });
    made_room_ = 0;
}

// A voice that is stopped before its first sample was never heard, and is not heard now: faded in and out,
// it would be a click.
void Mixer::Playing::stop() {
    stopping = true;
    if (position == 0) fade_left = 0;
}

std::size_t Mixer::Playing::samples_left() const {
    const std::uint64_t end = std::uint64_t{sample->length()} << fraction_bits;
    const std::size_t to_end = position < end ? (end - position + speed - 1) / speed : 0;
    return stopping ? std::min<std::size_t>(to_end, fade_left) : to_end;
}

void Mixer::Playing::mix_into(std::span<float> out, float gain) {
    out = out.first(std::min(out.size(), samples_left()));
    // Worked on in locals: through the members, every sample would store them again, and a block in which
    // every voice fades must still take less than its length.
    std::uint64_t at = position;
    if (stopping) {
        int left = fade_left;
        for (float& sum : out) {
            sum += interpolate(*sample, at) * gain * fade_gains[--left];
            at += speed;
        }
        fade_left = left;
    } else {
        for (float& sum : out) {
            sum += interpolate(*sample, at) * gain;
            at += speed;
        }
    }
    position = at;
}

}  // namespace rt
