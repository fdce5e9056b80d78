/*
 * Drives the whole app through simulated touches and counted frames, over a file held in memory,
 * and checks the notes, the song position and the texts that result. The grid window shows 16
 * steps by 12 rows and starts at step 0 and row 24, so a tap on column c and row r of the window
 * edits Note{c, 24 + r} until a bar or octave button moves it. Tests that tap a button look at the
 * settled result, while those that merely press it go on while the app still has work left for
 * later frames. A restart makes the app load from the file again, so notes checked after one show
 * what was really stored.
 */
#include "support/composer_fixture.h"

namespace zemblo {
namespace {

using ::testing::StartsWith;

TEST_F(Composer, TapsCycleACellAndEachIsStoredAtOnce) {
    // Only the first element names its type; the other two braces take it over, and the empty one
    // is a vector without notes. The rounds build on each other: the first tap sets a note, the
    // second turns it into a hold and the third clears it.
    for (const auto& expected : {std::vector{Note{15, 35}}, {Note{15, 35, Cell::hold}}, {}}) {
        tap_cell(15, 11);
        // Checked before the restart, so that this is the picture the tap itself left. An empty
        // cell has frame 0.
        EXPECT_EQ(sprites("grid_c").back().frame, expected.empty() ? 0 : static_cast<int>(expected[0].cell));
        restart();
        EXPECT_EQ(notes(piano), expected);
    }
}

TEST_F(Composer, OnlyATouchThatBeginsAndEndsOnOneCellEditsIt) {
    const auto drag = [&](rt::Point from, rt::Point to) {
        app->touch_down(from);
        run(3);
        app->touch_up(to);
        run();
    };
    // Cells are 100 wide and high, with the first one's corner at (575, 100). This drag starts in
    // column 0 and ends in column 1.
    drag({600, 150}, {700, 150});
    // Starts above the grid's top edge at 100 and ends inside the first cell.
    drag({600, 90}, {600, 110});
    // 575 + 16 * 100 = 2175 is the first x to the right of the last column.
    drag({2175, 150}, {2175, 150});
    // 100 + 12 * 100 = 1300 is the first y below the last row.
    drag({600, 1300}, {600, 1300});
    // Opposite corners of the first cell: the finger may travel as long as both ends share a cell,
    // so this is the one drag that leaves a note.
    drag({575, 100}, {674, 199});
    tap("btn_mastergrid");
    // The viewer grid is no longer up, so the same spot must not edit the piano.
    tap_cell(3, 3);
    EXPECT_THAT(notes(piano), ElementsAre(Note{0, 24}));
}

TEST_F(Composer, ATapEditsOnlyAGridThatIsOnScreen) {
    // The instrument screen gives way to the grid in the third frame after the press, before that
    // frame's touches: a tap on its more-apps button then lies over a cell that nobody has seen.
    tap("btn_inst");
    // Looked up while the instrument screen is still open, because the touch has to come after the
    // press that closes it.
    const rt::Point more_apps = app->place_of("btn_moreapps");
    press("btn_inst");
    run(2);
    app->press(more_apps);
    run(10);
    dismiss_card();  // the more-apps page is not set up here
    EXPECT_EQ(state().viewgrid, View::viewer_grid);
    // Proves that the grid does take touches by now, and the single note found afterwards shows
    // that the earlier touch left nothing.
    tap_cell(2, 2);
    EXPECT_THAT(notes(piano), ElementsAre(Note{2, 26}));
}

TEST_F(Composer, ATouchEditsOnlyTheWindowThatWasOnScreenAllAlong) {
    // Steps count from the start of the song, so playback has to be running for either wait to
    // end.
    const auto hold_cell = [&](int column, int first_step, int last_step) {
        run_to_step(first_step);
        app->touch_down(app->cell_centre(column, 11));
        run_to_step(last_step);
        app->touch_up(app->cell_centre(column, 11));
        run();
    };
    tap("btn_play_all");
    hold_cell(15, 15, 19);  // the grid moves on to bar 2 under the finger
    // Steps 32 to 47 make up bar 3, so the window stays put and column 3 becomes step 32 + 3 = 35.
    hold_cell(3, 33, 46);   // a long hold within bar 3
    tap("btn_stop");
    EXPECT_THAT(notes(piano), ElementsAre(Note{35, 35}));

    // The instrument changes in the frame after the press on its neighbour, before that frame's touches.
    press("btn_inst_next");
    // This touch begins on one instrument and would end on another, so neither may receive the
    // note.
    tap_cell(0, 0);
    tap_cell(1, 0);
    EXPECT_THAT(notes(piano), ElementsAre(Note{35, 35}));
    EXPECT_THAT(notes(2), ElementsAre(Note{33, 24}));  // bar 3, where playback stopped
}

TEST_F(Composer, BarsAndPagesWrapAndStopPlayback) {
    tap("btn_play_all");
    tap("btn_bar_prev");
    EXPECT_FALSE(clock_running() || shown("inst_btn_play_all_highlight"));
    // Going back from bar 1 wraps to bar 5, which starts at step 64. A step is 10 units long,
    // hence 640.
    EXPECT_EQ(state().timelineposition, 640);
    // The first row goes from 24 to 12, to 0 and then round to 48, so the next tap lands on step
    // 64 + 15 = 79 and row 48 + 11 = 59.
    tap("btn_octave_down", 3);
    tap_cell(15, 11);
    // Both moves wrap forwards, to bar 1 and to row 0.
    tap("btn_bar_next");
    tap("btn_octave_up");
    tap_cell(0, 0);
    EXPECT_THAT(notes(piano), ElementsAre(Note{0, 0}, Note{79, 59}));
}

TEST_F(Composer, ASaveRightAfterAMoveDoesNotCarryTheOldWindowAlong) {
    for (const char* button :
         {"btn_bar_next", "btn_bar_prev", "btn_octave_up", "btn_octave_down", "btn_nav_glass_bg"}) {
        // Each round needs the fresh file, since a second tap on the same cell would turn the
        // stored note into a hold.
        file.bytes = past_the_tutorial;
        restart();
        tap_cell(0, 0);
        press(button);
        // Changing the instrument right behind the move brings on a save while the move may be
        // half done. The note must neither shift to the new window nor appear twice.
        press("btn_inst_next");
        restart();
        EXPECT_THAT(notes(piano), ElementsAre(Note{0, 24})) << button;
    }
}

/// The pane, and a song that plays in bar 2 beside it. The pane's face is the disc that it fills once a press
/// has shrunk it to its corner.
class Pane : public Composer {
protected:
    // The middle of the shrunk pane, 125 + 105 / 2 and 1068 + 105 / 2, which gives the face a
    // radius of 52.5.
    static constexpr rt::Point face_centre{177.5, 1120.5};
    // 44.5 from the centre both ways, so about 63 away: outside the disc but inside the square
    // around it.
    static constexpr rt::Point on_rim{222, 1165};

    void play_into_bar_2() {
        restart();
        tap("btn_play_all");
        // Step 20 is the fifth step of bar 2, far enough in to tell a return to the bar's start
        // from standing still.
        run_to_step(20);
    }

    void expect_a_miss_at(rt::Point touch) {
        SCOPED_TRACE(testing::Message() << "at " << touch.x << ", " << touch.y);
        play_into_bar_2();
        app->press(touch);
        EXPECT_EQ(object("btn_nav_glass_bg").drawn_area(), (rt::Rect{125, 1068, 105, 105}));
        run(5);
        // Bar 2 starts at step 16, hence 160.
        EXPECT_EQ(std::pair(state().timelineposition, int{state().bar}), std::pair(160, 2));
        EXPECT_FALSE(clock_running() || shown("inst_btn_play_all_highlight"));
        EXPECT_TRUE(shown("btn_nav_glass_bg"));
    }

    /// Puts a note in the current instrument without storing it, which no touch does: every edit is stored at
    /// once. Only a read of the store takes the note back.
    void add_unstored_note(Note note) {
        auto& song = const_cast<SongGrids&>(app->song());
        song.current().at(note.step, note.row) = note.cell;
        song.screen_scroll();
    }
};

TEST_F(Pane, GoesOnceToTheNextBarFromAnywhereOnItsFace) {
    // Just inside the radius of 52.5.
    constexpr double near_edge = 51;
    for (const rt::Point touch :
         {face_centre, face_centre + rt::Point{near_edge, 0}, face_centre - rt::Point{near_edge, 0},
          face_centre + rt::Point{0, near_edge}, face_centre - rt::Point{0, near_edge}}) {
        play_into_bar_2();
        app->tap(touch);
        // The start of bar 3. A touch that counted twice would end up at 480.
        EXPECT_EQ(state().timelineposition, 320) << touch.x << ", " << touch.y;
        EXPECT_FALSE(clock_running() || shown("inst_btn_play_all_highlight"));
        tap("btn_mastergrid");
        EXPECT_FALSE(shown("btn_nav_glass_bg"));
    }
}

TEST_F(Pane, OffItsFaceStopsTheSongAndGoesBackToTheStartOfTheBar) {
    expect_a_miss_at(on_rim);
    // Just beyond the face's edge, all round but where that lies off the pane: straight left and up.
    const double slant = std::sqrt(0.5);
    for (const rt::Point direction :
         {rt::Point{1, 0}, rt::Point{0, 1}, rt::Point{slant, slant}, rt::Point{slant, -slant},
          rt::Point{-slant, slant}, rt::Point{-slant, -slant}}) {
        // Only 1.5 beyond the radius. Straight right this is x = 231.5, past the shrunk pane's
        // edge at 230, and must still count as a miss.
        expect_a_miss_at(face_centre + direction * 54);
    }
}

TEST_F(Pane, ReadsTheInstrumentBackExceptAfterAMissOnTheMasterGrid) {
    struct Case {
        const char* what;
        std::function<void()> go;  ///< From the viewer grid.
        rt::Point touch;
        bool reads_back;
    };
    const Note unstored{3, 27};
    for (const Case& c : std::initializer_list<Case>{
             {"a miss on the viewer grid", [] {}, on_rim, true},
             {"a miss on a clear confirmation", [&] { ask_to_clear("btn_clear_bar"); }, on_rim, true},
             {"a miss on the master grid", [&] { tap("btn_mastergrid"); }, on_rim, false},
             {"a hit on the master grid", [&] { tap("btn_mastergrid"); }, face_centre, true},
         }) {
        file.bytes = past_the_tutorial;
        restart();
        c.go();
        // Has to follow the screen change, which could otherwise read the instrument back itself
        // and take the note away before the touch under test.
        add_unstored_note(unstored);
        app->tap(c.touch);
        EXPECT_EQ(notes(piano), c.reads_back ? std::vector<Note>{} : std::vector{unstored}) << c.what;
    }
}

TEST_F(Composer, PasteWaitsForACopyAndThenReplacesAWindowAnywhere) {
    tap_cell(2, 3);
    // With nothing copied yet, the paste stays pending and its highlight stays lit until the copy
    // comes.
    tap("btn_paste");
    EXPECT_TRUE(shown("inst_btn_paste_highlight"));
    tap("btn_copy");
    EXPECT_FALSE(shown("inst_btn_paste_highlight"));

    tap("btn_inst");
    tap("btn_song_prev");
    tap("btn_inst");
    tap("btn_inst_prev");
    tap("btn_bar_next");
    tap("btn_octave_up");
    // Lies in the target window and has to vanish, because a paste replaces the window instead of
    // adding to it.
    tap_cell(9, 9);
    tap("btn_paste");

    restart();
    EXPECT_THAT(notes(piano), ElementsAre(Note{2, 27}));
    tap("btn_inst");
    tap("btn_song_prev");
    // The copied cell keeps its place within the window: column 2 of bar 2 is step 16 + 2 = 18,
    // and row 3 one octave up is 36 + 3 = 39.
    EXPECT_THAT(notes(23), ElementsAre(Note{18, 39}));
}

TEST_F(Composer, SteppersStopAtTheirEndsAndEveryStepIsKept) {
    // Ten steps of 5 take the volume from 50 to 0, and the eleventh must change nothing. The tempo
    // below stops at 5 instead.
    tap("btn_instvol_down", 11);
    tap("btn_bar_next");
    tap("btn_inst");
    tap("btn_tempo_down", 11);
    tap("btn_mastervol_up");
    // In order: tempo, master volume, volume of the current instrument and number of the song.
    EXPECT_THAT(texts(), ElementsAre(" 5", "100", " 0", "1"));

    // Two presses with no settling in between must both count, taking the tempo from 5 to 15.
    press("btn_tempo_up");
    press("btn_tempo_up");
    press("btn_mastervol_down");
    restart();
    tap("btn_inst");
    EXPECT_THAT(texts(), ElementsAre("15", "95", " 0", "1"));
    // Another instrument still has its start volume of 50, so the 0 belonged to the first one
    // alone.
    tap("instscreen_icon_2");
    EXPECT_THAT(texts(), ElementsAre("15", "95", "50", "1"));
}

TEST_F(Composer, ASlotSwitchLoadsEveryInstrumentBehindTheOverlay) {
    tap_cell(0, 0);
    choose_instrument(7);
    tap_cell(1, 1);
    tap("btn_play_all");
    tap("btn_inst");
    tap("btn_tempo_up");
    run_to_step(20);

    press("btn_song_next");
    EXPECT_THAT(texts(), ElementsAre("Please wait#saving/loading", HasSubstr("technical support")));
    // Playback must have ended in the very frame that shows the overlay, before the other song is
    // loaded.
    EXPECT_FALSE(clock_running() || shown("inst_btn_play_all_highlight") || shown("inst_inst_btn_highlight"));
    run(3);
    EXPECT_THAT(texts(), ElementsAre("50", "100", "50", "2"));
    EXPECT_THAT(notes(piano), IsEmpty());
    EXPECT_EQ(state().timelineposition, 0);

    tap("btn_song_prev");
    EXPECT_THAT(texts(), ElementsAre("55", "100", "50", "1"));
    EXPECT_THAT(notes(piano), ElementsAre(Note{0, 24}));
    // The window's own grid counts from its corner, so instrument 7's note is at row 1 here and
    // not at 25.
    EXPECT_THAT(notes_in(app->song().grid), ElementsAre(Note{1, 1}));
}

TEST_F(Composer, AFailedSaveIsToldOnACardAndTriedAgainAtTheEnd) {
    file.full = true;
    tap_cell(0, 0);
    EXPECT_THAT(dismiss_card(), HasSubstr("could not be saved: memory#No space left on device"));
    // Leaving the instrument and coming back must not drop the note that exists only in memory.
    tap("btn_inst_next");
    tap("btn_inst_prev");

    file.full = false;
    app->finish();
    restart();
    EXPECT_THAT(notes(piano), ElementsAre(Note{0, 24}));
}

TEST_F(Composer, AFailedSaveNamesOnlyWhatDiffersFromTheFile) {
    // The file has no settings of the song, which read as their start values until they are changed.
    struct Case {
        std::vector<const char*> steppers;
        const char* lost;
    };
    for (const auto& [steppers, lost] : std::initializer_list<Case>{
             {{}, "song 1 (Piano)"},
             {{"btn_tempo_up"}, "song 1 (Piano, tempo and volumes)"},
             {{"btn_instvol_down"}, "song 1 (Piano, tempo and volumes)"},
             {{"btn_mastervol_down"}, "song 1 (Piano), the master settings"},
         }) {
        SCOPED_TRACE(lost);
        // A new file for each case, as the previous one was left full.
        file = MemoryFile(past_the_tutorial);
        file.full = true;
        restart();
        tap("btn_inst");
        for (const char* stepper : steppers) tap(stepper);
        dismiss_card();  // if a stepper has saved, and failed
        tap("btn_inst");
        tap_cell(0, 0);
        dismiss_card();
        EXPECT_FALSE(app->finish());
        EXPECT_EQ(app->describe_unsaved(),
                  fmt::format("not saved: {}, in memory: No space left on device", lost));
    }
}

TEST_F(Composer, SaysOnceThatTheSongIsSafeWhenSavingWorksAgain) {
    file.full = true;
    tap_cell(0, 0);
    dismiss_card();
    tap_cell(1, 0);
    // Saving still fails here, but the player has been told already.
    EXPECT_FALSE(app->card_showing());

    file.full = false;
    tap_cell(2, 0);
    EXPECT_EQ(dismiss_card(), "Your song is safe now: Zemblo could save it again, in#memory");
    tap_cell(3, 0);
    EXPECT_FALSE(app->card_showing());
}

TEST_F(Composer, AClosingThatWouldLoseChangesAsksFirstAndCanBePutOff) {
    file.full = true;
    tap_cell(0, 0);
    dismiss_card();
    choose_instrument(drums);
    tap_cell(1, 1);
    bool closed = false;
    app->ask_to_close([&] { closed = true; });
    run();
    EXPECT_THAT(texts(), Contains("Close and lose your changes?"));
    EXPECT_THAT(texts(),
                Contains(StartsWith("memory#No space left on device##Not saved: song 1 (Piano, Drums).")));
    choose_on_card("Keep open");
    // Keeping the app open must leave the callback uncalled.
    EXPECT_FALSE(closed || app->card_showing());

    app->ask_to_close([&] { closed = true; });  // still full
    run();
    choose_on_card("Close");
    EXPECT_TRUE(closed);
    EXPECT_EQ(app->describe_unsaved(),
              "not saved: song 1 (Piano, Drums), in memory: No space left on device");
    // The failed saves must not have damaged what the file held before.
    EXPECT_EQ(file.bytes, past_the_tutorial);
}

TEST_F(Composer, AClosingSavesWhatItCanAndGoesWithoutAWord) {
    file.full = true;
    tap_cell(0, 0);
    dismiss_card();
    press("btn_inst_next");  // whose deferred half is still to come
    file.full = false;
    bool closed = false;
    app->ask_to_close([&] { closed = true; });
    // No frame runs in between: with everything saved, the callback is called within the request
    // itself.
    EXPECT_TRUE(closed);
    EXPECT_FALSE(app->card_showing());
    EXPECT_EQ(app->describe_unsaved(), "");
    restart();
    EXPECT_THAT(notes(piano), ElementsAre(Note{0, 24}));
}

}  // namespace
}  // namespace zemblo
