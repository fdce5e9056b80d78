/*
 * Checks the mixer's output sample by sample: a test posts starts, stops and gains through an
 * Audio, renders the Mixer into a buffer and compares the floats. A command is stamped with the
 * time given to begin_frame plus the offset given to advance_to, and is heard Mixer::lead samples
 * later. Commands given while an AtOnce lives are heard Limiter::delay samples into the next block
 * instead. Posting therefore has to come before the blocks concerned are rendered.
 */
#include "runtime/mixer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <numbers>
#include <optional>
#include <thread>

#include "runtime/audio.h"
#include "support/allocations.h"
#include "support/onsets.h"

namespace rt {
namespace {

using ::testing::AnyOf;
using ::testing::Each;
using ::testing::ElementsAre;

// A constant level turns expected output into plain sums: a voice adds value / 32768 times its
// gains, so 8192 adds 0.25 at full gain.
Sample level(std::int16_t value, std::size_t length = 48'000) {
    return {"level", std::vector<std::int16_t>(length, value)};
}

double sine(double hertz, double time) {
    return 0.5 * std::sin(2 * std::numbers::pi * hertz * time / sample_rate);
}

Sample tone(double hertz) {
    std::vector<std::int16_t> pcm(48'000);
    for (int i = 0; i < std::ssize(pcm); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(32768 * sine(hertz, i)));
    return {"tone", pcm};
}

class Mixing : public ::testing::Test {
protected:
    Mixing() {
        audio.load_bank(1);
        audio.load_bank(2);
    }

    /// In blocks that line up with nothing, and with the lead taken off.
    std::vector<float> render(std::size_t length) {
        // Dropping the first Mixer::lead samples makes index n of the result the moment of a
        // command stamped n samples after the position where rendering stood. The min shortens the
        // last block where 333 does not divide the length.
        std::vector<float> out(Mixer::lead + length);
        for (std::size_t at = 0; at < out.size(); at += 333) {
            mixer.render(std::span(out).subspan(at, std::min<std::size_t>(333, out.size() - at)));
        }
        return {out.begin() + Mixer::lead, out.end()};
    }

    Mixer mixer;
    Audio audio{mixer};
    Sample half = level(16384);
};

TEST_F(Mixing, PlaysAnOrdinaryMixUntouchedAtItsExactSample) {
    const Sample short_one = level(8192, 10);
    audio.set_master_gain(0.5);
    audio.set_bank_gain(2, 0.25);
    audio.advance_to(123);
    audio.start(half, 1, 1);
    audio.start(short_one, 2, 1);
    audio.start(half, 3, 1);  // not loaded

    const std::vector<float> out = render(200);
    // Bank 1 gives 0.5 * 0.5 = 0.25 and bank 2 gives 0.25 * 0.5 * 0.25 = 0.03125, both exact in
    // binary, so equality can be asked for. The short sample fills indices 123 to 132.
    EXPECT_EQ(out[122], 0);
    EXPECT_EQ(out[123], 0.25F + 0.03125F);
    EXPECT_EQ(out[132], 0.25F + 0.03125F);
    EXPECT_EQ(out[133], 0.25F);
}

TEST_F(Mixing, ChangesPitchMoreCleanlyThanStraightLinesCould) {
    const Sample source = tone(2000);
    audio.start(source, 1, 1.435);
    const std::vector<float> out = render(20'000);
    // At this pitch 2000 Hz comes out as 2870 Hz, and 20,000 outputs use about 28,700 of the
    // source's 48,000 samples, so its end is not reached. The first two outputs are not compared.
    double worst = 0;
    for (int i = 2; i < std::ssize(out); ++i)
        worst = std::max(worst, std::abs(out[i] - sine(2000 * 1.435, i)));
    EXPECT_LT(worst, 0.0005);  // linear interpolation gives 0.004
}

TEST_F(Mixing, FadesAVoiceHoweverItIsEnded) {
    // Unloading has to come last, since a round after it could not start a voice on bank 1.
    const std::array<std::function<void(Voice)>, 3> endings{[&](Voice voice) { audio.stop(voice); },
                                                            [&](Voice) { audio.stop_all(); },
                                                            [&](Voice) { audio.unload_bank(1); }};
    for (const auto& end : endings) {
        // Moves the frame to where rendering has got to, so that index 0 of this round's output is
        // again the moment of the start.
        audio.begin_frame(mixer.rendered());
        const Voice voice = audio.start(half, 1, 1);
        audio.advance_to(100);
        end(voice);

        const std::vector<float> out = render(1000);
        // The voice is still audible 240 samples after its end and silent after 480. A cut would
        // be a single step of 0.5, while an even fade over 480 samples has steps of about 0.001,
        // under the limit of 0.002.
        EXPECT_GT(out[100 + 5 * 48], 0);
        EXPECT_EQ(out[100 + 10 * 48], 0);
        for (int i = 1; i < std::ssize(out); ++i) ASSERT_LT(std::abs(out[i] - out[i - 1]), 0.002) << i;
    }
}

TEST_F(Mixing, StopsOnlyWhatItIsToldTo) {
    const Sample quiet = level(1024);
    const Sample click = level(1024, 1);
    // The click lasts one sample, so its handle is stale when stop() gets it at 10, and no other
    // voice may be hit in its stead. With bank 2 unloaded, the quiet voice alone remains.
    const Voice ended = audio.start(click, 1, 1);
    audio.start(quiet, 1, 1);
    audio.start(half, 2, 1);
    audio.advance_to(10);
    audio.stop(ended);
    audio.unload_bank(2);
    EXPECT_EQ(render(1000).back(), 1024 / 32768.0F);
}

TEST_F(Mixing, DropsNoneOfAFullSongsVoicesWhenAllRestartAtOnce) {
    const Sample faint = level(1);
    std::vector<Voice> voices(1380, Voice::none);
    for (const int step : {0, 1, 2}) {
        audio.begin_frame(SampleTime{4000} * step);
        for (Voice& voice : voices) {
            audio.stop(voice);
            voice = audio.start(faint, 1, 1);
        }
    }
    const std::vector<float> out = render(12'000);
    // At 8000 the 1380 stopped voices are just beginning to fade while as many new ones start, so
    // twice the number sounds, less what the fade has already taken. By the last sample the old
    // ones are gone.
    EXPECT_NEAR(out[8000] * 32768, 2 * 1380, 5);
    EXPECT_EQ(out.back() * 32768, 1380);
}

TEST_F(Mixing, KeepsTheNewestVoicesWhenMoreStartThanItHasRoomFor) {
    const Sample older = level(2);
    const Sample newer = level(1);
    // The first case is one start too many, the second has more old voices than would fit by
    // themselves. An older voice of level 2 kept in place of a newer one would raise the sum above
    // voice_limit.
    for (const std::size_t more : {std::size_t{1}, Mixer::voice_limit + 10}) {
        Mixer fresh_mixer;
        Audio fresh_audio(fresh_mixer);
        fresh_audio.load_bank(1);
        for (std::size_t i = 0; i < more; ++i) fresh_audio.start(older, 1, 1);
        for (std::size_t i = 0; i < Mixer::voice_limit; ++i) fresh_audio.start(newer, 1, 1);
        std::vector<float> out(Mixer::lead + 1000);
        fresh_mixer.render(out);
        EXPECT_EQ(out.back() * 32768, Mixer::voice_limit) << more;
    }
}

TEST_F(Mixing, TurnsADenseMixDownWithoutClippingItAndThenRecovers) {
    const Sample source = tone(220);
    for (int i = 0; i < 200; ++i) audio.start(source, 1, 1);
    audio.begin_frame(20'000);
    audio.stop_all();
    audio.begin_frame(100'000);
    audio.start(half, 1, 1);

    const std::vector<float> out = render(101'000);
    for (int i = 0; i < std::ssize(out); ++i) ASSERT_LE(std::abs(out[i]), 1) << i;
    // Two hundred voices of peak 0.5 add up to a peak of 100. Once the limiter has settled, the
    // output must still be a sine, scaled so that 0.5 becomes Limiter::ceiling, which rules out
    // flattened tops. The exact 0.5 at the very end shows that the gain has returned to one.
    for (int i = 1000; i < 20'000; ++i) ASSERT_NEAR(out[i], 2 * Limiter::ceiling * sine(220, i), 0.02) << i;
    EXPECT_EQ(out.back(), 0.5F);
}

TEST_F(Mixing, AfterAStallPlaysEveryNoteAndGetsBackOnTheBeat) {
    constexpr SampleTime step = 4000;
    const Sample note = level(16384, 600);
    std::vector<float> out(10 * step);
    // This is the stall: 12,000 samples pass before a note is posted. The frames for steps 0 to 7
    // then arrive together, the first of them late.
    mixer.render(std::span(out).first(3 * step));

    Voice voice = Voice::none;
    for (int i = 0; i < 8; ++i) {
        audio.begin_frame(i * step);
        audio.stop(voice);
        voice = audio.start(note, 1, 1);
    }
    mixer.render(std::span(out).subspan(3 * step));

    const auto times = zemblo::onsets(out);
    ASSERT_EQ(times.size(), 8);
    // Exactly 0.5 for 8 * 600 samples means that the notes neither overlap nor lose a sample to
    // the stop posted with the next one. The first six may be displaced, the last two may not.
    EXPECT_EQ(std::ranges::count(out, 0.5F), 8 * 600);
    EXPECT_THAT(std::vector(times.begin() + 6, times.end()),
                ElementsAre(6 * step + Mixer::lead, 7 * step + Mixer::lead));
}

TEST_F(Mixing, DoesAtTheNextBlockWhatIsWantedAtOnceAndDropsWhatWasPostedBeforeIt) {
    constexpr std::size_t block = 256;
    const Sample earlier = level(1024);
    const Sample later = level(2048);
    std::vector<float> out(Mixer::lead + 1000);
    mixer.render(std::span(out).first(block));

    audio.begin_frame(block);
    audio.start(earlier, 1, 1);
    {
        // The scope decides: what is posted while at_once lives is obeyed together at the next
        // block, and what follows the closing brace goes back to its own time.
        const Audio::AtOnce at_once(audio);
        audio.stop_all();
        audio.start(half, 1, 1);
    }
    audio.advance_to(100);
    audio.start(later, 1, 1);
    for (std::size_t at = block; at < out.size(); at += block)
        mixer.render(std::span(out).subspan(at, std::min(block, out.size() - at)));

    // The next block begins at index 256, so the note enters at 256 + Limiter::delay. The later
    // one adds 2048 / 32768 = 0.0625 at its ordinary time.
    EXPECT_EQ(out[block + Limiter::delay - 1], 0);
    EXPECT_EQ(out[block + Limiter::delay], 0.5F);
    EXPECT_EQ(out[block + 100 + Mixer::lead - 1], 0.5F);
    EXPECT_EQ(out[block + 100 + Mixer::lead], 0.5F + 0.0625F);
    EXPECT_THAT(out, Each(AnyOf(0.0F, 0.5F, 0.5F + 0.0625F)));  // not a sample of the earlier one
}

TEST_F(Mixing, KeepsTheGainsBeforeAStopWantedAtOnceAndAllWhenThereIsNone) {
    constexpr std::size_t block = 256;
    const Sample sounding = level(1024);
    const Sample queued = level(2048);
    std::vector<float> out(4 * Mixer::lead);
    // Renders whole blocks, so the indices below need Mixer::lead to be a whole number of blocks;
    // otherwise rendering would run on past stop and early.
    const auto render_until = [&](SampleTime end) {
        while (mixer.rendered() < end) mixer.render(std::span(out).subspan(mixer.rendered(), block));
    };
    audio.start(sounding, 2, 1);
    const SampleTime stop = Mixer::lead + 2 * block;
    render_until(stop);

    audio.begin_frame(stop);
    audio.start(queued, 2, 1);
    {
        const Audio::AtOnce at_once(audio);
        audio.set_bank_gain(1, 0.5);
        audio.stop_all();
        audio.start(half, 1, 1);
    }
    const SampleTime early = stop + 4 * block;
    render_until(early);
    // What sounded fades, what was queued is never heard, and the gain set before the stop holds.
    const auto faded = out.begin() + stop + Limiter::delay + Mixer::fade;
    // The new note gives 0.5 * 0.5 = 0.25, and the excess is the sounding voice in its fade. The
    // block compared next has to end before early, as out is rendered no further.
    EXPECT_GT(out[stop + Limiter::delay], 0.25F);
    EXPECT_THAT(std::vector(faded, faded + block), Each(0.25F));

    // With no stop of its own, all that it takes along is heard.
    audio.begin_frame(early);
    // Without a stop in the scope, this queued note is brought forward instead of dropped, so
    // 0.0625 and 0.03125 join the 0.25 at the same sample.
    audio.start(queued, 2, 1);
    {
        const Audio::AtOnce at_once(audio);
        audio.start(sounding, 2, 1);
    }
    render_until(early + block);
    EXPECT_EQ(out[early + Limiter::delay - 1], 0.25F);
    EXPECT_EQ(out[early + Limiter::delay], 0.25F + 0.0625F + 0.03125F);
}

// Only a stop that is wanted at once passes over what comes before it. One of the song's own that follows a
// label's note keeps to its time, and the note sounds until then.
TEST_F(Mixing, PlaysANoteWantedAtOnceUntilAStopOfTheSongsThatFollowsIt) {
    constexpr std::size_t block = 256;
    std::vector<float> out(Mixer::lead + 1000);
    mixer.render(std::span(out).first(block));

    audio.begin_frame(block);
    {
        const Audio::AtOnce at_once(audio);
        audio.stop_all();
        audio.start(half, 1, 1);
    }
    audio.advance_to(100);
    // Posted outside the scope, so it is due at 256 + 100 + Mixer::lead. The fade already lowers
    // that very sample, and reaches zero Mixer::fade samples on.
    audio.stop_all();
    for (std::size_t at = block; at < out.size(); at += block)
        mixer.render(std::span(out).subspan(at, std::min(block, out.size() - at)));

    const auto heard = out.begin() + block + Limiter::delay;
    const auto stopped = out.begin() + block + 100 + Mixer::lead;
    EXPECT_THAT(std::vector(heard, stopped), Each(0.5F));
    EXPECT_LT(*stopped, 0.5F);
    EXPECT_EQ(stopped[Mixer::fade], 0);
}

// Every voice sounds when the frames stall, and the frame that runs late starts three times as many again,
// all overdue, so that one block obeys them together: each start at the limit makes room by silencing the
// oldest voice. Whether the frame ends in a label's note or not, no block allocates.
TEST_F(Mixing, NeverAllocatesWhenALateFrameStartsThreeTimesItsVoices) {
    constexpr std::size_t block = 256;
    const Sample held = level(1);
    const std::array<std::pair<const char*, std::function<void(Audio&)>>, 3> endings{{
        {"nothing wanted at once: the starts come due together", [](Audio&) {}},
        {"a label's note, whose stop passes over them",
         [&](Audio& late) {
             const Audio::AtOnce at_once(late);
             late.stop_all();
             late.start(half, 1, 1);
         }},
        {"a note wanted at once that stops nothing, and takes them along",
         [&](Audio& late) {
             const Audio::AtOnce at_once(late);
             late.start(half, 1, 1);
         }},
    }};
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        Mixer fresh_mixer;
        Audio fresh_audio(fresh_mixer);
        fresh_audio.load_bank(1);
        std::array<float, block> out{};
        std::size_t allocations = 0;
        const auto play_until = [&](SampleTime time) {
            while (fresh_mixer.rendered() < time) {
                // Allocations are counted around render() alone, so those made by posting are left
                // out.
                const std::size_t allocated = zemblo::allocations_made();
                fresh_mixer.render(out);
                allocations += zemblo::allocations_made() - allocated;
            }
        };

        for (std::size_t i = 0; i < Mixer::voice_limit; ++i) fresh_audio.start(held, 1, 1);
        play_until(Mixer::lead + block);
        ASSERT_EQ(out.back() * 32768, Mixer::voice_limit);

        fresh_audio.begin_frame(samples_per_frame);
        for (std::size_t i = 0; i < 3 * Mixer::voice_limit; ++i) fresh_audio.start(held, 1, 1);
        end(fresh_audio);
        play_until(fresh_mixer.rendered() + Mixer::lead + 4 * block);
        EXPECT_EQ(allocations, 0);
    }
}

TEST_F(Mixing, TakesCommandsFromAnotherThreadWhileItRenders) {
    struct Case {
        int notes;
        int at_once_every;  ///< 0 for never
    };
    // One sample of one unit, so adding up the whole output times 32768 counts the clicks heard,
    // whichever block they land in.
    const Sample click = level(1, 1);
    // With some wanted at once, no more clicks than the mixer has voices: however far ahead the frames get,
    // all that such a click takes along with it fit.
    for (const Case c : {Case{20'000, 0}, Case{static_cast<int>(Mixer::voice_limit), 10}}) {
        Mixer fresh_mixer;
        Audio fresh_audio(fresh_mixer);
        fresh_audio.load_bank(1);
        std::atomic<bool> posted = false;
        // Declared after what the thread uses, so that it is joined before those are destroyed.
        const std::jthread frames([&] {
            for (int i = 0; i < c.notes; ++i) {
                fresh_audio.begin_frame(SampleTime{2} * i);
                std::optional<Audio::AtOnce> at_once;
                if (c.at_once_every > 0 && i % c.at_once_every == 0) at_once.emplace(fresh_audio);
                fresh_audio.start(click, 1, 1);
            }
            posted = true;
        });

        double heard = 0;
        std::array<float, 256> block{};
        // The countdown starts once the other thread has posted everything. Two hundred blocks are
        // 51,200 samples, while the last note of the longer case is stamped 39,998.
        for (int blocks_left = 200; blocks_left > 0; blocks_left -= posted ? 1 : 0) {
            fresh_mixer.render(block);
            for (const float value : block) heard += value * 32768;
        }
        EXPECT_EQ(heard, c.notes);
    }
}

}  // namespace
}  // namespace rt
