#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "headless/memory_file.h"
#include "support/onsets.h"

namespace zemblo {
namespace {

/// The app playing a click at every step, through the real mixer, or another note if it is given one.
struct Metronome {
    explicit Metronome(Tempo tempo, const SampleSet& samples = click_samples())
        : file(metronome_song(tempo)), app{file, mixer, clients, {.samples = &samples}} {}

    /// Returns when the first click is due.
    rt::SampleTime start(std::string_view button) {
        const rt::SampleTime first = app.now() + rt::Mixer::lead;
        app.press(button);
        return first;
    }

    std::vector<std::ptrdiff_t> clicks() { return onsets(render_up_to(app, mixer)); }

    MemoryFile file;
    rt::Mixer mixer;
    RecordingClients clients;
    HeadlessApp app;
};

/// Plays twenty steps through two changes of view, and checks that each starts within a sample of its time.
void expect_steps_on_time(Tempo tempo, bool looping) {
    const double step = samples_per_step(tempo);
    Metronome metronome(tempo);
    metronome.app.tap("btn_bar_prev");
    const auto first = static_cast<double>(metronome.start(looping ? "btn_play_inst_bar" : "btn_play_all"));
    metronome.app.tap("btn_mastergrid");
    metronome.app.run(static_cast<int>(step / rt::samples_per_frame) * 2);
    metronome.app.tap("btn_inst");
    metronome.app.run(static_cast<int>(20 * step / rt::samples_per_frame));

    const auto clicks = metronome.clicks();
    ASSERT_GE(clicks.size(), 20);
    for (int i = 0; i < std::ssize(clicks); ++i) {
        const int beat = !looping && i >= 16 ? i + 1 : i;  // the end step is silent
        ASSERT_NEAR(static_cast<double>(clicks[i]), first + beat * step, 1)
            << "tempo " << tempo.percent() << ", click " << i;
    }
}

TEST(Timing, EveryStepStartsWithinASampleAtEveryTempo) {
    for (int twentieths = 1; twentieths <= 20; ++twentieths)
        for (const bool looping : {false, true}) expect_steps_on_time(Tempo{twentieths / 20.0}, looping);
}

TEST(Timing, DoesNotDriftInFiveMinutes) {
    const Tempo tempo{0.85};
    Metronome metronome(tempo);
    metronome.start("btn_play_all_bar");
    metronome.app.run(5 * 60 * rt::frame_rate);

    const auto clicks = metronome.clicks();
    EXPECT_EQ(clicks.size(), 3061);
    EXPECT_LE(worst_onset_error(clicks, samples_per_step(tempo)), 1);
}

TEST(Timing, ATempoChangeTakesEffectFromTheNextStep) {
    Metronome metronome(Tempo{0.5});
    metronome.app.tap("btn_inst");
    const rt::SampleTime first = metronome.start("btn_play_all");
    metronome.app.tap("btn_tempo_down");
    metronome.app.run(20);
    EXPECT_THAT(metronome.clicks(), testing::ElementsAre(first, first + 8000, first + 8000 + 8889));
}

TEST(Timing, AStepThatFallsInALabelsPauseKeepsThePace) {
    Metronome metronome(Tempo{0.5});
    const rt::SampleTime first = metronome.start("btn_play_all");
    metronome.app.run(6);
    metronome.app.press("btn_mastergrid");  // the view changes as the step falls due
    metronome.app.run();
    metronome.app.press("note_ind_1");
    metronome.app.run(15);
    EXPECT_EQ(metronome.clicks().back(), first + 16'000);
}

/// What a metronome played for ten steps, with the device rendering its blocks between the frames.
struct Heard {
    std::vector<float> sound;
    rt::SampleTime press_frame = 0;  ///< The start of the frame that took the touch on the label,
    rt::SampleTime note_frame = 0;   ///< and of the frame in which the label swelled.

    /// Every note of the click metronome is a click of one sample.
    std::vector<rt::SampleTime> clicks() const {
        std::vector<rt::SampleTime> found;
        for (int i = 0; i < std::ssize(sound); ++i) {
            if (sound[i] != 0) found.push_back(i);
        }
        return found;
    }
};

/// With a touch on a label at `touched`, if asked.
Heard play_metronome(Tempo tempo, std::optional<rt::SampleTime> touched,
                     const SampleSet& samples = click_samples()) {
    Metronome metronome(tempo, samples);
    DeviceBlocks device(metronome.app, metronome.mixer);
    const auto tap = [&](std::string_view name) {
        const rt::Point place = metronome.app.place_of(name);
        metronome.app.touch_down(place);
        metronome.app.touch_up(place);
    };
    Heard heard;
    tap("btn_play_all");
    if (touched) {
        device.play_until(*touched);
        heard.press_frame = metronome.app.now();
        tap("note_ind_1");
        const rt::Object& label = *metronome.app.find("note_ind_1");
        while (label.drawn_scale() == 1) device.play_until(metronome.mixer.rendered() + 1);
        heard.note_frame = metronome.app.now() - rt::samples_per_frame;
    }
    device.play_until(static_cast<rt::SampleTime>(10 * samples_per_step(tempo)));
    heard.sound.assign(device.heard().begin(), device.heard().end());
    return heard;
}

/// The touch falls in every frame of the fifth step in turn, each time at another moment of the frame.
std::vector<rt::SampleTime> touches(Tempo tempo) {
    const auto step = static_cast<rt::SampleTime>(samples_per_step(tempo));
    std::vector<rt::SampleTime> all;
    for (rt::SampleTime frame = 0; frame < step / rt::samples_per_frame; ++frame)
        all.push_back(4 * step + frame * rt::samples_per_frame + 97 * frame);
    return all;
}

TEST(Timing, APreviewDuringPlaybackNeitherDelaysNorMovesAStep) {
    const Tempo tempo{0.5};
    const std::vector<rt::SampleTime> steps = play_metronome(tempo, std::nullopt).clicks();
    ASSERT_EQ(steps.size(), 10);

    for (const rt::SampleTime touched : touches(tempo)) {
        SCOPED_TRACE(testing::Message() << "touched at " << touched);
        const Heard heard = play_metronome(tempo, touched);
        std::vector<rt::SampleTime> clicks = heard.clicks();
        const auto note = std::ranges::find_if(
            clicks, [&](auto click) { return !std::ranges::binary_search(steps, click); });
        ASSERT_NE(note, clicks.end());
        clicks.erase(note);
        EXPECT_THAT(clicks, testing::IsSubsetOf(steps));

        // The steps that the clock played between the press and the note are cut, at the note.
        std::vector<rt::SampleTime> kept;
        std::ranges::copy_if(steps, std::back_inserter(kept), [&](rt::SampleTime click) {
            return click < touched || click - rt::Mixer::lead >= heard.note_frame;
        });
        EXPECT_THAT(kept, testing::IsSubsetOf(clicks));
    }
}

/// A note for every row that sounds on for a second, so that the silence shows where the song was cut.
const SampleSet& held_notes() {
    static const SampleSet held(
        [](const std::string&) { return std::vector<std::int16_t>(rt::sample_rate, 8192); });
    return held;
}

// The mixer obeys what is wanted at once at the start of the first block that it renders after the frame, and
// the limiter's delay and a fade later all that was sounding is gone.
TEST(Timing, ALabelSilencesTheSongByTheNextBlockAndSoundsItsNoteWithinABlockOfItsFrame) {
    const Tempo tempo{0.5};
    for (const rt::SampleTime touched : touches(tempo)) {
        SCOPED_TRACE(testing::Message() << "touched at " << touched);
        const Heard heard = play_metronome(tempo, touched, held_notes());
        ASSERT_NE(heard.sound.at(heard.press_frame - 1), 0);

        const rt::SampleTime silent =
            heard.press_frame + AudioDevice::block + rt::Limiter::delay + rt::Mixer::fade;
        const auto next_sound = std::ranges::find_if(heard.sound.begin() + silent, heard.sound.end(),
                                                     [](float value) { return value != 0; });
        // What sounds next is the note, which the song was silenced for.
        const auto note = next_sound - heard.sound.begin();
        EXPECT_GE(note, heard.note_frame + rt::Limiter::delay);
        EXPECT_LE(note, heard.note_frame + AudioDevice::block + rt::Limiter::delay);
    }
}

}  // namespace
}  // namespace zemblo
