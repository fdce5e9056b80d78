/*
 * Checks the frame machinery from its parts up: frame-counted timers, the contrast measure, a
 * clock that calls back at moments inside a frame, the pacer that turns audio samples into due
 * frames, and then whole frames of a loop. The loop tests share a fixture that queues touches,
 * lets run() consume them, and compares the order in which callbacks wrote to one log. Card texts
 * are looked up in the last display list, so a frame must run before a card can be tapped.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "headless/headless_app.h"
#include "runtime/frame_loop.h"
#include "runtime/frame_pacer.h"
#include "runtime/legibility.h"
#include "runtime/step_clock.h"

namespace rt {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Kind = TouchEvent::Kind;

// Setting a timer again replaces it: the 99-frame callback would add -1 within the 119 frames run,
// yet one entry is expected. Counts round up to whole frames, so 0.6 fires in frame 1 and 1.5 in
// frame 2.
TEST(Timers, FireInTheFrameInWhichTheyRunOut) {
    for (const auto& [frames, expected] : {std::pair{0.6, 1}, {1, 1}, {1.5, 2}, {3, 3}, {10, 10}}) {
        Timers timers;
        std::vector<int> fired;
        int frame = 0;
        timers.set(0, 99, [&] { fired.push_back(-1); });
        timers.set(0, frames, [&] { fired.push_back(frame); });
        for (frame = 1; frame < 120; ++frame) {
            timers.count_down();
            timers.fire_due();
        }
        EXPECT_THAT(fired, ElementsAre(expected)) << frames;
    }
}

// The figures are those that the accessibility guidelines give for these pairs.
TEST(Legibility, MeasuresContrastAsTheGuidelinesDo) {
    for (const auto& [one, other, ratio] : {std::tuple{black, white, 21.0},
                                            {white, white, 1.0},
                                            {Colour{0x76, 0x76, 0x76}, white, 4.54},
                                            {Colour{0xff, 0x00, 0x00}, black, 5.25}}) {
        EXPECT_NEAR(contrast(one, other), ratio, 0.01);
    }
}

TEST(StepClock, SpendsTheRestOfAFrameFromWhereAMomentLeftIt) {
    StepClock clock(10);
    std::vector<std::pair<int, int>> fired;
    clock.start(20);
    // The frame is 800 samples long. From 20, moment 2 fires at offset 0; at speed 40 a step of 10
    // takes a quarter of the frame, so moment 3 comes at 200. The jump to 0 fires moment 0 at that
    // same offset, and at 80 the next step takes an eighth, 100 samples, so moment 1 comes at 300,
    // where the clock stops.
    clock.advance([&](int moment, int offset) {
        fired.emplace_back(moment, offset);
        clock.set_speed(fired.size() == 1 ? 40 : 80);
        if (moment == 3) clock.move_to(0);
        if (moment == 1) clock.stop();
    });
    EXPECT_THAT(fired, ElementsAre(Pair(2, 0), Pair(3, 200), Pair(0, 200), Pair(1, 300)));
}

int due_frames(FramePacer& pacer) {
    int count = 0;
    while (pacer.take_due_frame()) ++count;
    return count;
}

TEST(FramePacer, KeepsToADeviceThatRunsFastAndCountsInBlocks) {
    FramePacer pacer;
    int frames = 0;
    SampleTime count = 0;
    for (int ms = 1; ms <= 60'000; ++ms) {
        // Integer division lowers the count to a multiple of 1024, at 49 samples a millisecond: 21
        // ms give 1029, seen as 1024. A block can span two frames of 800, so the pacer has to
        // spread them over several calls.
        count = SampleTime{ms} * 49 / 1024 * 1024;
        pacer.observe(FramePacer::Seconds{0.001}, count);
        const int due = due_frames(pacer);
        ASSERT_LE(due, 1) << "frames came in a bunch at " << ms;
        frames += due;
    }
    // After 60 s the count is 2,939,904, about 3675 frames of 800 samples; going by 60 frames a
    // second of wall time would give 3600 and fail.
    EXPECT_NEAR(frames, static_cast<double>(count) / samples_per_frame, 2);
}

TEST(FramePacer, MakesUpForAHiccupButNotForASuspend) {
    FramePacer pacer;
    // 9600 samples hold 12 frames of 800, and one more is due at the start, hence 13.
    pacer.observe(FramePacer::Seconds{0.2}, 9600);
    EXPECT_EQ(due_frames(pacer), 13);

    // Five seconds would owe about 300 frames. One is handed out, stamped with the newest sample,
    // and the backlog is dropped.
    pacer.observe(FramePacer::Seconds{5}, 249'600);
    EXPECT_EQ(pacer.take_due_frame(), 249'600);
    EXPECT_EQ(due_frames(pacer), 0);
}

constexpr Picture square{"square", {100, 100}, {}, 4};
constexpr Font font{"font", 10};

/// A canvas of 2000 x 1000, letterboxed at half size into a display of 1000 x 600.
class Frames : public ::testing::Test, public Service {
protected:
    struct LoggingScreen final : Screen {
        explicit LoggingScreen(std::vector<std::string>& to) : log(to) {}
        Size set_up(Size /*display*/) override { return {2000, 1000}; }
        void step(const Touch& seen) override {
            touch = seen;
            note("step");
        }
        void advance_clocks() override { note("clocks"); }
        void arrange() override { note("draw"); }
        void leave() override { note("leave"); }
        void note(const char* what) {
            if (verbose) log.emplace_back(what);
        }

        std::vector<std::string>& log;
        bool verbose = false;
        Touch touch;
    };

    Frames() {
        loop.add_service(*this);
        loop.go_to([this] { return screen; });
    }

    void deliver_events() override { screen->note("events"); }

    Object& add_button(const std::string& name, Point position) {
        return screen->add({.picture = &square,
                            .position = position,
                            .on_press = [this, name](Point) { log.push_back("press " + name); },
                            .on_release = [this, name](Point) { log.push_back("release " + name); }});
    }

    // The canvas fills 1000 x 500 of the display, leaving 50 above and below, so {50, 50} on it is
    // {25, 75} on the display.
    void touch(Kind kind, Point on_canvas) { loop.touches().push({kind, on_canvas * 0.5 + Point{0, 50}}); }
    void tap(Point on_canvas) {
        touch(Kind::down, on_canvas);
        touch(Kind::up, on_canvas);
    }
    void run(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.run_frame(0);
    }

    Point centre_of_text(std::string_view label) const {
        for (const auto& item : loop.display_list().items()) {
            const auto* text = std::get_if<Text>(&item.shape);
            if (text && text->text == label) return text->centre;
        }
        throw std::runtime_error("no such text");
    }

    // The order matters: the screen refers to the log and the loop is built from the audio and the
    // cards, so each comes after what it uses and is destroyed before it.
    std::vector<std::string> log;
    zemblo::DiscardedSound sound;
    Audio audio{sound};
    Cards cards{{&font, black, white, black}};
    std::shared_ptr<LoggingScreen> screen = std::make_shared<LoggingScreen>(log);
    FrameLoop loop{audio, cards, {1000, 600}};
};

TEST_F(Frames, RunInOrderAndMoveToAnotherScreenLast) {
    screen->verbose = true;
    Object& button = add_button("a", {0, 0});
    // Not due for 50 frames, yet expected before "leave": changing screens runs a timer still
    // pending on the old one.
    button.timers.set(1, 50, [&] { log.emplace_back("pending timer"); });
    button.timers.set(0, 1, [&] {
        loop.go_to([&] { return std::make_shared<LoggingScreen>(log); });
        log.emplace_back("timer");
    });
    tap({50, 50});
    run();
    EXPECT_THAT(log, ElementsAre("timer", "press a", "release a", "step", "clocks", "events", "draw",
                                 "pending timer", "leave"));
    EXPECT_NE(&loop.screen(), screen.get());
}

TEST_F(Frames, GetTapsThatComeFasterThanTheyDoOneEach) {
    add_button("a", {0, 0});
    add_button("b", {100, 0});
    // A square 100 wide at 0 covers 0 to 99, so 99 belongs to the first button and 100 to the
    // second.
    tap({99, 99});
    tap({100, 0});
    touch(Kind::down, {50, 50});
    touch(Kind::up, {150, 50});
    run();
    EXPECT_THAT(log, ElementsAre("press a", "release a"));
    run(5);
    EXPECT_THAT(log, ElementsAre("press a", "release a", "press b", "release b", "press a", "release b"));
}

TEST_F(Frames, EndACancelledTouchWithoutARelease) {
    add_button("a", {0, 0});
    touch(Kind::down, {50, 50});
    run();
    EXPECT_TRUE(screen->touch.held);
    touch(Kind::cancel, {});
    touch(Kind::up, {50, 50});
    run(2);
    EXPECT_FALSE(screen->touch.held);
    EXPECT_THAT(log, ElementsAre("press a"));
}

TEST_F(Frames, DrawActiveVisibleObjectsFromTheBackAndTouchActiveOnes) {
    add_button("front", {0, 0}).depth = -1;
    add_button("hidden", {1, 0}).visible = false;
    add_button("inactive", {2, 0}).active = false;
    // The picture has four frames, so 6 is drawn as 6 mod 4 = 2.
    add_button("back", {3, 0}).frame = 6;
    touch(Kind::down, {50, 50});
    run();

    // Being out of sight or behind another button does not keep a press away; being inactive does.
    EXPECT_THAT(log, ElementsAre("press front", "press hidden", "press back"));
    EXPECT_THAT(loop.display_list().items(),
                ElementsAre(DisplayList::Item{Layer::canvas, Sprite{&square, 2, {3, 0}}},
                            DisplayList::Item{Layer::canvas, Sprite{&square, 0, {0, 0}}}));
}

TEST_F(Frames, GiveEveryTouchToTheCardsUntilTheLastIsDismissed) {
    add_button("everywhere", {0, 0}).scale = 20;
    cards.show(
        {"First", "", {{"Yes", [&] { log.emplace_back("yes"); }}, {"No", [&] { log.emplace_back("no"); }}}});
    cards.show({"Second", ""});
    tap({10, 10});
    run();
    // Sliding from one choice to the other picks neither, and the card stays up for the tap that
    // follows.
    touch(Kind::down, centre_of_text("Yes"));
    touch(Kind::up, centre_of_text("No"));
    run();
    EXPECT_THAT(log, IsEmpty());

    tap(centre_of_text("No"));
    run();
    tap(centre_of_text("OK"));
    tap({10, 10});
    run(2);
    EXPECT_THAT(log, ElementsAre("no", "press everywhere", "release everywhere"));
}

TEST_F(Frames, WrapACardsTextEvenWhereItHasNoSpaces) {
    const std::string path(70, 'p');
    cards.show({"", path + "#" + std::string(50, 'a') + " " + std::string(20, 'b')});
    run();
    // A line takes 58 characters: 70 letters split into 58 and 12, while 50 + 1 + 20 = 71 break at
    // the space, which the '#' replaces.
    EXPECT_NO_THROW(centre_of_text(path.substr(12) + "#" + path.substr(58) + "#" + std::string(50, 'a') +
                                   "#" + std::string(20, 'b')));
}

}  // namespace
}  // namespace rt
