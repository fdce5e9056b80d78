/*
 * Walks through the screens around the composer: the tutorial at a first start or on request, the
 * hints, and the developer's diagnostics. An empty song file is what makes a start the first one,
 * and restarting after an action shows whether it was saved. The tests tap objects by name and
 * read back frames, texts, notes and the file.
 */
#include <set>
#include <sstream>

#include "host/art_cache.h"
#include "support/composer_fixture.h"

namespace zemblo {
namespace {

class FirstStart : public Composer {
protected:
    FirstStart() {
        file.bytes.clear();
        restart();
    }

    void expect_tutorial_over_for_good() {
        EXPECT_TRUE(app->on_composer());
        restart();
        EXPECT_TRUE(app->on_composer());
    }
};

TEST_F(FirstStart, TapsEndTheTutorialAfterItsCourse) {
    EXPECT_FALSE(shown("btn_tut_skip"));
    tap("tut_1", 10);
    // Ten taps are not remembered: leaving midway starts the tutorial over.
    restart();
    EXPECT_EQ(object("tut_1").frame, 0);

    tap("tut_1", 23);
    EXPECT_EQ(object("tut_1").frame, 23);
    // The 24th tap ends the course. It puts no note in the grid, and the file now holds
    // firstload=0.
    tap("tut_1");
    EXPECT_THAT(notes(piano), IsEmpty());
    EXPECT_EQ(file.bytes, "[master]\nmastervolume=1.00\nfirstload=0\n");
    expect_tutorial_over_for_good();
}

TEST_F(FirstStart, NextGoesOnThroughTheTipsAndEitherControlLeavesTheLast) {
    for (const char* last : {"btn_tut_next", "tut_1"}) {
        // The round before has saved the end of the tutorial, so the file is emptied to make this
        // a first start again.
        file.bytes.clear();
        restart();
        tap("btn_tut_next", 27);
        EXPECT_EQ(object("tut_1").frame, 27);
        tap(last);
        expect_tutorial_over_for_good();
    }
}

TEST_F(FirstStart, OnePressOfNextCountsAsHavingSeenIt) {
    tap("btn_tut_next");
    restart();
    EXPECT_TRUE(app->on_composer());
}

TEST_F(Composer, HelpReplaysTheTutorialAndSkipComesBackToTheSamePlace) {
    choose_instrument(9);
    tap("btn_bar_next");
    tap("btn_inst");
    take_calls();
    tap("btn_tut_help");
    press("btn_tut_skip");
    EXPECT_FALSE(shown("tut_1"));
    run(3);
    EXPECT_THAT(take_calls(), ElementsAre("view GameRoom-TutRequest", "view GameRoom-TutSkipped"));
    EXPECT_TRUE(shown("instscreen_icon_9"));
    // Instrument 9 is kept, while the bar, which had moved on to 2, is back at 1.
    EXPECT_EQ(std::pair(int{state().instrument}, int{state().bar}), std::pair(9, 1));
}

/// A hint is three lines parted by '#', each of them short enough for the card at double scale.
void expect_fits_the_card(ArtCache& art, const std::string& hint) {
    EXPECT_EQ(std::ranges::count(hint, '#'), 2) << hint;
    std::istringstream lines(hint);
    for (std::string line; std::getline(lines, line, '#');) {
        EXPECT_LE(line.size(), 40) << line;
        EXPECT_LT(art.line(look::font1, 52, line)->width(), 1150) << line;
    }
}

TEST_F(Composer, TwentyOneHintsComeRoundAndEachFitsTheCard) {
    // The hardest case: the narrowest display that doubles the text.
    options.display = {1367, 768};
    restart();
    ArtCache art(ZEMBLO_ASSETS_DIR);
    std::vector<std::string> hints;

    tap("btn_inst");
    // Each round takes two hints, one from the hint screen and one shown on the way to the next
    // song, so 11 rounds give 22. With 21 in the cycle the last must equal the first.
    for (int i = 0; i < 11; ++i) {
        tap("btn_hint");
        hints.push_back(texts().at(0));
        tap("btn_hint_back");
        press("btn_song_next");
        hints.push_back(texts().at(1));
        run(3);
    }

    EXPECT_THAT(hints.front(), HasSubstr("#Email: support@zemblo.example#Web: maker.example/zemblo"));
    EXPECT_EQ(hints.back(), hints.front());
    EXPECT_EQ(std::set(hints.begin(), hints.end()).size(), 21);
    for (const std::string& hint : hints) expect_fits_the_card(art, hint);
}

TEST_F(Composer, TheDeveloperToggleSwitchesTheDiagnostics) {
    open_developer_screen();
    EXPECT_THAT(texts(), Contains("Diagnostics are on"));
    tap("btn_hint_back");
    tap("btn_play_all");
    EXPECT_THAT(texts(), ElementsAre("50", "100", "50", "1", "V109X", "1", "3.50", "dpm1/1",
                                     "w/h1.78/1366/768", "0", "0", "2000", "0.50"));

    tap("btn_hint");
    // An odd number of taps ends on the other setting: off, on, off.
    tap("dev", 3);
    EXPECT_THAT(texts(), Contains("Diagnostics are off"));
}

}  // namespace
}  // namespace zemblo
