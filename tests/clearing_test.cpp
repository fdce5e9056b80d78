/*
 * Drives the clear dialog by taps and checks which notes go, what the question says and what is
 * kept. The fixture spreads its notes so that clearing too much shows: one is in another bar, one
 * on another page, one on another instrument. Several checks come after restart(), so that the
 * result has to be in the saved song as well. The parameterised tests vary the frames between two
 * presses.
 */
#include "support/composer_fixture.h"

namespace zemblo {
namespace {

/// The piano has notes in two bars and on two pages, the guitar has one, and the user is on bar 3, page 3.
class Clear : public Composer {
protected:
    // The piano ends up with {0, 24}, {32, 36} and {32, 24}. A bar has 16 steps, so step 32 opens
    // bar 3, and the last note is the one that clearing the bar should take.
    Clear() {
        tap("btn_inst_next");
        tap_cell(0, 0);
        tap("btn_inst_prev");
        tap("btn_instvol_up");
        tap_cell(0, 0);
        tap("btn_bar_next", 2);
        tap("btn_octave_up");
        tap_cell(0, 0);
        tap("btn_octave_down");
        tap_cell(0, 0);
    }

    void expect_only_the_bar_cleared() {
        restart();
        EXPECT_THAT(notes(piano), ElementsAre(Note{0, 24}, Note{32, 36}));
        EXPECT_THAT(notes(eguitar), ElementsAre(Note{0, 24}));
    }

    /// The confirmation's question as drawn, or "no question".
    std::string question() {
        const std::vector<std::string> all = texts();
        const auto found =
            std::ranges::find_if(all, [](const std::string& text) { return text.starts_with("Clear"); });
        return found == all.end() ? "no question" : *found;
    }
};

TEST_F(Clear, ABarKeepsItsOtherOctavesAndLeavesTheUserOnIt) {
    clear_with("btn_clear_bar");
    EXPECT_EQ(state().viewgrid, View::instrument_screen);
    EXPECT_EQ(std::pair(state().timelineposition, int{state().bar}), std::pair(0, 3));

    // The position and the bar now disagree, and the overview goes by the position.
    tap("btn_mastergrid", 2);
    // The visible grid counts rows from the foot of its page, so row 24 of the first bar shows as
    // row 0.
    EXPECT_THAT(notes_in(app->song().grid), ElementsAre(Note{0, 0}));
    expect_only_the_bar_cleared();
}

TEST_F(Clear, AnInstrumentKeepsItsVolume) {
    clear_with("btn_clear_inst");
    restart();
    EXPECT_THAT(notes(piano), IsEmpty());
    EXPECT_THAT(notes(eguitar), Not(IsEmpty()));
    // The setup's one tap of btn_instvol_up left this value, so a reset would show.
    EXPECT_EQ(state().instrumentvol[piano].percent(), 55);
}

TEST_F(Clear, ASongResetsItsLevelsAndSparesTheOtherSlots) {
    // Puts a note into the second song, to be found there after the first is cleared. The changed
    // tempo and master volume give the reset something to undo.
    tap("btn_copy");
    tap("btn_inst");
    tap("btn_tempo_up");
    tap("btn_mastervol_down");
    tap("btn_song_next");
    tap("btn_paste");
    tap("btn_song_prev");
    tap("btn_inst");
    clear_with("btn_clear_song");

    restart();
    tap("btn_inst");
    EXPECT_THAT(texts(), ElementsAre("50", "100", "50", "1"));
    EXPECT_THAT(notes(piano), IsEmpty());
    EXPECT_THAT(notes(eguitar), IsEmpty());
    tap("btn_song_next");
    EXPECT_THAT(notes(piano), ElementsAre(Note{0, 24}));
}

TEST_F(Clear, NoAndAPressThatSlidesOffYesKeepEverything) {
    const std::string before = file.bytes;
    ask_to_clear("btn_clear_song");
    app->touch_down(app->place_of("btn_clearconfirm_yes"));
    // Released away from the button, so the touch must not count as a press.
    app->touch_up({1366, 1100});
    run(5);
    tap("btn_clearconfirm_no");
    EXPECT_EQ(state().viewgrid, View::instrument_screen);
    EXPECT_EQ(file.bytes, before);
}

TEST_F(Clear, TheDialogNamesWhatYesWouldClearAtEveryMoment) {
    ask_to_clear("btn_clear_bar");
    EXPECT_EQ(question(), "Clear bar 3, octave 3#of Piano?");
    tap("btn_nav_glass_bg");
    EXPECT_EQ(question(), "Clear bar 4, octave 3#of Piano?");
    tap("btn_clear_inst");
    EXPECT_EQ(question(), "Clear all five bars#of Piano?");
    tap("btn_clear_song");
    EXPECT_EQ(question(), "Clear song 1,#all 23 instruments?");

    tap("btn_inst");
    tap("instscreen_icon_2");
    tap("btn_inst");
    tap("btn_octave_up");
    ask_to_clear("btn_clear_inst");
    EXPECT_EQ(question(), "Clear all five bars#of EGuitar?");
    tap("btn_clear_bar");
    EXPECT_EQ(question(), "Clear bar 4, octave 2#of EGuitar?");
}

TEST_F(Clear, ASongPlayedBesideTheDialogMovesTheBarThatYesClearsAndTheQuestionWithIt) {
    ask_to_clear("btn_clear_bar");
    tap("btn_play_all");
    // Step 48 opens bar 4, so yes now clears an empty bar and the note at {32, 24} survives.
    run_to_step(48);
    EXPECT_EQ(question(), "Clear bar 4, octave 3#of Piano?");
    tap("btn_clearconfirm_yes");
    restart();
    EXPECT_THAT(notes(piano), ElementsAre(Note{0, 24}, Note{32, 24}, Note{32, 36}));  // bar 4 was empty
}

class ClearInAHurry : public Clear, public ::testing::WithParamInterface<int> {};

TEST_P(ClearInAHurry, YesClearsWhatTheDialogOnScreenNames) {
    ask_to_clear("btn_clear_bar");
    // Looked up while the dialog stands still, since the next press is about to change it.
    const rt::Point yes = app->place_of("btn_clearconfirm_yes");
    press("btn_clear_song");
    // For up to two frames the dialog still asks about the bar, so yes must clear just that,
    // although the song's button was pressed.
    run(GetParam());
    app->press(yes);
    run(10);
    EXPECT_EQ(state().viewgrid, View::instrument_screen);
    expect_only_the_bar_cleared();
}

TEST_P(ClearInAHurry, TouchesAfterYesAreIgnored) {
    ask_to_clear("btn_clear_bar");
    press("btn_play_all");
    press("btn_clearconfirm_yes");
    run(GetParam());
    // The parameter serves twice: 0 presses btn_nav_glass_bg at once, 1 btn_song_next after one
    // frame, 2 yes again after two.
    press(std::array{"btn_nav_glass_bg", "btn_song_next", "btn_clearconfirm_yes"}[GetParam()]);
    run(10);
    EXPECT_FALSE(clock_running());
    EXPECT_EQ(state().hintno, -4);
    expect_only_the_bar_cleared();
}

// The range must not go past 2, as the value also picks one of the three buttons above.
INSTANTIATE_TEST_SUITE_P(FramesBetween, ClearInAHurry, ::testing::Range(0, 3));

}  // namespace
}  // namespace zemblo
