/*
 * Checks what is heard and shown while a song plays. The Playing tests write notes by tapping
 * cells, press the controls and run the app by frames, then look at the recorded sound, where a
 * voice reads as its sample name and pitch, and at the objects on screen. The other tests build
 * the sound classes by hand on a state of their own. Time is counted in frames, so what a test
 * expects depends on how many make a step.
 */
#include "playback/row_sound.h"
#include "runtime/mixer.h"
#include "support/composer_fixture.h"
#include "support/opened_song.h"

namespace zemblo {
namespace {

// steps_played() counts on this: at another tempo it would skip steps or see one twice.
constexpr int frames_per_step = 10;  // at the start tempo
// Rows of the window, which at the start shows the song from row 24. A C is thus written to row 35
// and a G to row 28; the larger number is the lower note.
constexpr int c_row = 11;
constexpr int g_row = 4;

TEST(RowSound, GivesEachRowItsSampleAndPitch) {
    struct Case {
        Instrument instrument;
        int row;
        const char* sample;
        double pitch;
    };
    // Rows go by the dozen. On a pitched instrument the dozen picks the sample and the row within
    // it the pitch: row 17 is in the second dozen, hence guitar_c_04, and the last row of a dozen
    // has pitch 1. On drums and percussion it is the reverse: row 35 is the last of its dozen,
    // hence percussion_01, and the third dozen gives 1.5.
    for (const Case& c : std::initializer_list<Case>{{piano, 0, "piano_c_05", 1.914},
                                                     {piano, 59, "piano_c_01", 1},
                                                     {eguitar, 17, "guitar_c_04", 1.435},
                                                     {9, 47, "banjo_c_02", 1},
                                                     {drums, 0, "drums_12", 2},
                                                     {drums, 47, "drums_01", 1.25},
                                                     {perc, 35, "percussion_01", 1.5},
                                                     {perc, 48, "percussion_12", 1}}) {
        const RowSound sound = row_sound(c.instrument, c.row);
        EXPECT_EQ(sample_name(c.instrument, sound.sample), c.sample);
        EXPECT_EQ(sound.pitch, c.pitch) << c.sample;
    }
}

TEST(Voices, ARowOffTheGridHasNoSoundNoSlotAndNoLight) {
    struct Counted final : LightShow {
        void icon_colours(Instrument /*instrument*/, PitchClass /*note*/) override { ++tints; }
        int tints = 0;
    } light_show;
    AppState state;
    RecordedSound sound;
    rt::Audio audio(sound);
    Voices voices(state, audio, click_samples(), light_show);
    voices.prepare();
    for (const Instrument instrument : {piano, drums}) {
        for (const int row : {-1, grid_height}) {
            // Rows -1 and grid_height lie just outside either end. The stop is tried as well,
            // since it too has to find a slot from the row.
            voices.start_note(instrument, row);
            voices.stop_voice(instrument, row);
        }
    }
    EXPECT_THAT(sound.started, IsEmpty());
    EXPECT_EQ(light_show.tints, 0);
}

class Playing : public Composer {
protected:
    /// The steps that play in so many steps' time.
    std::vector<int> steps_played(int count) {
        // The position is read before the frames are run, so the first entry is the step at the
        // time of the call.
        std::vector<int> steps;
        for (int i = 0; i < count; ++i, run(frames_per_step))
            steps.push_back(state().timelineposition / units_per_step);
        return steps;
    }

    /// With the piano's icon lit by a C, presses a label `frames_before` frames after `button`, which takes
    /// the grid away. Then it looks at the instrument screen.
    void press_label_as_the_grid_goes(const char* button, int frames_before) {
        restart();
        // Playing briefly with the instrument screen open is what lights the icon. The second tap
        // goes back to the grid, and clearing the record leaves the label's note alone to be found
        // in it.
        tap("btn_inst");
        tap("btn_play_all");
        tap("btn_stop");
        tap("btn_inst");
        sound.started.clear();

        press(button);
        run(frames_before);
        press("note_ind_1");
        run(10);
        EXPECT_TRUE(state().playing);
        if (state().viewgrid == View::master_grid) tap("btn_inst");
        ASSERT_EQ(state().viewgrid, View::instrument_screen);
    }

    /// A held C on the piano and a held kick, with the piano current.
    void write_two_instruments() {
        // The piano comes last so that it ends up current. One tap on a cell writes a start and
        // two a hold, so each instrument has one note of eight steps.
        for (const Instrument instrument : {drums, piano}) {
            choose_instrument(instrument);
            tap_cell(0, c_row);
            for (int step = 1; step < 8; ++step) tap_cell(step, c_row, 2);
        }
    }
};

std::vector<int> runs(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<int> steps;
    for (const auto& range : ranges) {
        for (int step = range.first; step <= range.second; ++step) steps.push_back(step);
    }
    return steps;
}

TEST_F(Playing, AStartSoundsAHoldKeepsAndAnEmptyCellEnds) {
    tap_cell(0, c_row);
    tap_cell(1, c_row, 2);
    tap_cell(2, c_row);
    tap_cell(4, g_row, 2);  // a hold with nothing to hold
    press("btn_play_all");
    run_to_step(1);
    EXPECT_THAT(sound.started, ElementsAre("piano_c_03 1"));
    EXPECT_THAT(sound.sounding(), ElementsAre("piano_c_03 1"));
    // The start at step 2 replaces the voice of step 0, so two have started and one sounds. The
    // empty step 3 ends it, and the hold at step 4 starts nothing.
    run_to_step(2);
    EXPECT_EQ(sound.started.size(), 2);
    EXPECT_EQ(sound.sounding().size(), 1);
    run_to_step(4);
    EXPECT_THAT(sound.sounding(), IsEmpty());
}

TEST_F(Playing, TheEndStepIsSilentAndThenTheSongStartsAgain) {
    // Going back from the first bar leads to the fifth, so cell 15 is step 64 + 15 = 79. Step 80
    // is the end step, which holds no notes.
    tap("btn_bar_prev");
    tap_cell(15, g_row);
    press("btn_play_all");
    run_to_step(79);
    EXPECT_THAT(sound.sounding(), ElementsAre("piano_c_03 1.515"));
    run_to_step(80);
    EXPECT_THAT(sound.sounding(), IsEmpty());
    EXPECT_EQ(state().bar, 5);
    EXPECT_THAT(steps_played(3), ElementsAre(80, 0, 1));
}

TEST_F(Playing, ALoopRepeatsTheSixteenStepsFromWhereItStarted) {
    // Each list has 36 steps, and the loop is sixteen long. From 64 it just fits before the end
    // step. From 70 it would reach 85, so the song plays on to 80, and the loop is then 0 to 15:
    // 11 + 16 + 9 steps.
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {0, runs({{0, 15}, {0, 15}, {0, 3}})},
        {37, runs({{37, 52}, {37, 52}, {37, 40}})},
        {64, runs({{64, 79}, {64, 79}, {64, 67}})},
        {70, runs({{70, 80}, {0, 15}, {0, 8}})},
    };
    for (const char* button : {"btn_play_all_bar", "btn_play_inst_bar"}) {
        for (const auto& [start, expected] : cases) {
            restart();
            press("btn_play_all");
            run_to_step(start);
            press(button);
            EXPECT_EQ(steps_played(36), expected) << button;
        }
    }
}

TEST_F(Playing, StopIsAPauseAndRewindGoesBackInTwoStages) {
    press("btn_play_all");
    run_to_step(37);
    tap("btn_stop");
    run(50);
    press("btn_play");
    EXPECT_THAT(steps_played(2), ElementsAre(37, 38));

    // The song is past step 38, in the bar that starts at step 32, which is position 320 at ten
    // units a step. The second rewind goes from there to the start; from the end step, one is
    // enough.
    tap("btn_rewind");
    EXPECT_EQ(std::pair(state().timelineposition, int{state().bar}), std::pair(320, 3));
    tap("btn_rewind");
    EXPECT_EQ(std::pair(state().timelineposition, int{state().bar}), std::pair(0, 1));

    press("btn_play_all");
    run_to_step(80);
    press("btn_rewind");
    EXPECT_EQ(std::pair(state().timelineposition, int{state().bar}), std::pair(0, 1));
}

/// Play one's ring is named for the instrument, as its loop's is.
std::string ring_of(std::string_view play_button) {
    if (play_button == "btn_play") return "inst_btn_play_inst_highlight";
    return fmt::format("inst_{}_highlight", play_button);
}

TEST_F(Playing, APlayRingShowsTheLastToolbarActionThoughOtherControlsStopTheSong) {
    struct Case {
        std::vector<const char*> before;
        const char* play;
        std::vector<const char*> stopping;  ///< and back to the composer
        bool still_lit;
    };
    const std::vector<Case> cases{
        {{}, "btn_play_all", {"btn_rhythm_new"}, true},
        {{}, "btn_play_all_bar", {"btn_solo_new"}, true},
        {{"btn_inst"}, "btn_play_inst_bar", {"btn_tut_help", "btn_tut_skip"}, true},
        {{"btn_inst"}, "btn_play", {"btn_hint", "btn_hint_back"}, true},
        {{"btn_inst"}, "btn_play_all", {"btn_moreapps"}, true},  // its page is not set up here
        {{}, "btn_play_all", {"btn_stop"}, false},
        {{"btn_inst"}, "btn_play_all_bar", {"btn_song_next"}, false},  // under the working overlay
        {{"btn_inst", "btn_instscreen_clear", "btn_clear_bar"},
         "btn_play_inst_bar",
         {"btn_clearconfirm_yes"},
         false},
    };
    for (const Case& c : cases) {
        restart();
        for (const char* button : c.before) tap(button);
        tap(c.play);
        run_to_step(2);
        const std::string ring = ring_of(c.play);
        // The ring has to be seen lit first, or the cases that expect it to go out would pass
        // without it ever having been shown.
        ASSERT_TRUE(shown(ring)) << ring;
        for (const char* button : c.stopping) tap(button);
        dismiss_card();
        EXPECT_TRUE(app->on_composer() && !clock_running()) << c.stopping[0];
        EXPECT_EQ(shown(ring), c.still_lit) << c.stopping[0] << " after " << c.play;
    }
}

TEST_F(Playing, TheMuteRingShowsTheMuteWhateverStopsTheSong) {
    tap("btn_play_all");
    tap("btn_mute_inst");
    tap("btn_rhythm_new");
    EXPECT_TRUE(shown("inst_btn_mute_inst_highlight"));
}

TEST_F(Playing, AnEditLandsInTheBarBeingPlayedAlsoAcrossARestart) {
    for (const char* button : {"btn_play_all", "btn_play"}) {
        // Puts the file back, so that the first button's notes are not found again under the
        // second.
        file.bytes = past_the_tutorial;
        restart();
        press(button);
        run_to_step(64);
        tap_cell(3, 0);
        run_to_step(0);
        tap_cell(5, 0);
        restart();
        // Step 64 opens the fifth bar, so cell 3 there is step 67. After the song has come round,
        // cell 5 is step 5. Window row 0 is song row 24.
        EXPECT_THAT(notes(piano), ElementsAre(Note{5, 24}, Note{67, 24})) << button;
    }
}

TEST_F(Playing, TheInstrumentPlayerFollowsTheCurrentInstrument) {
    write_two_instruments();
    tap("btn_play_inst_bar");
    EXPECT_THAT(sound.sounding(), ElementsAre("piano_c_03 1"));
    tap("btn_inst_next", 2);
    EXPECT_THAT(sound.sounding(), IsEmpty());
    // The drums' only start is at step 0, so they stay silent until the loop comes round. Going by
    // way of step 15 makes sure that the step 0 met next belongs to a new round.
    run_to_step(15);
    run_to_step(0);
    EXPECT_THAT(sound.sounding(), ElementsAre("drums_01 1.5"));
}

TEST_F(Playing, VolumesAreHeardFromTheNextStepOnTheirOwnBank) {
    tap("btn_inst");
    press("btn_play_all");
    press("btn_instvol_up");
    press("btn_mastervol_down");
    EXPECT_EQ(sound.master_gain, 1);
    // The presses alone leave the gains as they were, and the next step applies them. The piano is
    // on bank 2, so bank 1 must keep its 0.5.
    run_to_step(1);
    EXPECT_EQ(sound.master_gain, 0.95F);
    EXPECT_EQ(sound.bank_gains[2], 0.55F);
    EXPECT_EQ(sound.bank_gains[1], 0.5F);
}

TEST_F(Playing, MuteSilencesOneInstrumentUntilTheNextPlay) {
    write_two_instruments();
    tap("btn_play_all_bar");
    tap("btn_mute_inst");
    run_to_step(15);
    run_to_step(0);
    EXPECT_THAT(sound.sounding(), ElementsAre("drums_01 1.5"));
    EXPECT_TRUE(shown("inst_btn_mute_inst_highlight"));

    tap("btn_play_all");
    EXPECT_THAT(sound.sounding(), ElementsAre("piano_c_03 1", "drums_01 1.5"));
    EXPECT_FALSE(shown("inst_btn_mute_inst_highlight"));

    tap("btn_stop");
    tap("btn_mute_inst");  // every bank is unloaded, so this one loads
    EXPECT_FALSE(shown("inst_btn_mute_inst_highlight"));
}

TEST_F(Playing, AnInstrumentChangeLiftsTheMuteEvenAfterALabelHasLoadedTheBank) {
    write_two_instruments();
    for (const bool label_pressed : {false, true}) {
        restart();
        tap("btn_play_all_bar");
        tap("btn_mute_inst");
        // The label's note loads the muted instrument's bank again, so the mute has to be lifted
        // by more than the state of the bank.
        if (label_pressed) tap("note_ind_1");
        tap("btn_inst_next");
        run_to_step(15);
        run_to_step(0);
        EXPECT_THAT(sound.sounding(), Contains("piano_c_03 1")) << label_pressed;
        EXPECT_FALSE(shown("inst_btn_mute_inst_highlight"));
    }
}

TEST_F(Playing, TheLightShowTakesTheLowestNoteAndOnlyOnTheInstrumentScreen) {
    tap_cell(0, g_row);
    tap_cell(0, c_row);
    tap("btn_play_all_bar");
    tap("btn_inst");
    EXPECT_EQ(object("instscreen_icon_1").tint, colour_w);

    tap("btn_mute_inst");
    run_to_step(15);
    run_to_step(0);
    // Of the two notes at step 0 the C is the lower, and green is the tint of a C. It shows
    // although the piano is muted by now.
    EXPECT_EQ(object("instscreen_icon_1").tint, (rt::Colour{0, 255, 0}));
    EXPECT_EQ(object("instscreen_icon_2").tint, colour_w);

    tap("btn_song_next");
    EXPECT_EQ(object("instscreen_icon_1").tint, colour_w);
}

TEST_F(Playing, ALabelSoundsItsRowTwoFramesAfterThePress) {
    choose_instrument(drums);
    tap("btn_octave_up");
    press("note_ind_12");
    press("note_ind_12");
    run();
    EXPECT_THAT(sound.started, IsEmpty());
    run();
    // Two presses before the note is due give one sound. The octave button has moved the window to
    // rows 36 to 47, so label 12 is row 47, the last of the fourth dozen: drums_01 at 1.25.
    EXPECT_THAT(sound.started, ElementsAre("drums_01 1.25"));
    EXPECT_EQ(object("note_ind_12").frame, 23);
    run(9);
    EXPECT_EQ(object("note_ind_12").drawn_scale(), 1.5);
    run();
    EXPECT_EQ(object("note_ind_12").drawn_scale(), 1);
}

TEST_F(Playing, ALabelPressedAsTheGridGivesWaySoundsAndLeavesTheIconsTints) {
    constexpr rt::Colour green{0, 255, 0};
    tap_cell(0, c_row);  // what lights the icon
    for (const char* button : {"btn_inst", "btn_mastergrid"}) {
        // The label sounds two frames after its press, so these offsets try different stages of
        // the grid's leaving. Label 1 is song row 24, hence the pitch of 1.914.
        for (int frames_before = 0; frames_before < 3; ++frames_before) {
            SCOPED_TRACE(testing::Message() << button << ", " << frames_before << " frames before");
            press_label_as_the_grid_goes(button, frames_before);
            EXPECT_THAT(sound.started, ElementsAre("piano_c_03 1.914"));
            EXPECT_EQ(object("instscreen_icon_1").tint, green);
        }
    }
}

TEST_F(Playing, ALabelInterruptsTheSoundButNotTheSong) {
    write_two_instruments();
    tap("btn_play_all");
    tap("note_ind_1");
    EXPECT_THAT(sound.sounding(), ElementsAre("piano_c_03 1.914"));
    run_to_step(1);
    // The label has silenced the song's notes, and step 1 has only holds, which start nothing. The
    // silence shows that the song went on and ended the label's note too.
    EXPECT_THAT(sound.sounding(), IsEmpty());
}

// What is wanted at once takes along all that was queued before it, so the note must silence that first.
TEST(Preview, ANoteOnItsOwnBringsNoStepOfTheSongForward) {
    struct Unlit final : LightShow {
        void icon_colours(Instrument /*instrument*/, PitchClass /*note*/) override {}
    } unlit;
    AppState state;
    rt::Mixer mixer;
    rt::Audio audio(mixer);
    Voices voices(state, audio, click_samples(), unlit);
    Preview preview(state, voices, audio);
    voices.prepare();
    voices.start_note(drums, 0);
    preview.play_beat_inst_once_new(0, 0);

    // Twice the lead, so that a click still queued for its ordinary time would show up as well.
    // The loop takes blocks of 256, which have to divide this length.
    std::vector<float> out(2 * rt::Mixer::lead);
    for (std::size_t at = 0; at < out.size(); at += 256) mixer.render(std::span(out).subspan(at, 256));
    std::vector<std::pair<std::size_t, float>> heard;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] != 0) heard.emplace_back(i, out[i]);
    }
    EXPECT_THAT(heard, ElementsAre(std::pair<std::size_t, float>(rt::Limiter::delay, 0.25F)));
}

TEST(OneShot, PlaysTheFirstColumnForOneStepAndLeavesTheWindowOnItsBar) {
    struct Unseen final : LightShow, Mute::Highlight {
        void icon_colours(Instrument /*instrument*/, PitchClass /*note*/) override {}
        void show_mute(bool /*shown*/) override {}
        bool mute_shown() const override { return false; }
    } unseen;
    // Column 0 has starts in rows 0 and 24 and a hold in row 12, which has nothing to hold and
    // stays silent. The start in column 1 would be heard if the player went on to a second step.
    MemoryFile file("[grid11]\ncell_0_0=1\ncell_0_12=2\ncell_0_24=1\ncell_1_30=1\n[grid12]\ncell_0_0=1\n");
    OpenedSong opened(file);
    RecordedSound sound;
    rt::Audio audio(sound);
    Playback playback(opened.state, opened.song, audio, click_samples(), unseen, unseen);
    opened.state.viewgrid0speed = 1;
    opened.state.bar = 3;
    opened.state.timelineposition = 350;
    opened.song.screen_scroll();

    playback.one_shot.timeline_play_once();
    for (int frame = 0; frame < frames_per_step; ++frame) playback.advance_clocks();
    EXPECT_THAT(sound.sounding(), ElementsAre("piano_c_05 1.914", "piano_c_03 1.914"));
    // The window begins at song row 24, so cells 0_24 and 1_30 appear in its rows 0 and 6.
    EXPECT_THAT(notes_in(opened.song.grid), ElementsAre(Note{0, 0}, Note{1, 6}));

    // The eleventh frame completes the step. It has to leave nothing behind: no voice, no running
    // clock, no loaded bank, and the position back at the start.
    playback.advance_clocks();
    EXPECT_THAT(sound.sounding(), IsEmpty());
    EXPECT_FALSE(playback.one_shot.running() || opened.state.playing || audio.bank_loaded(bank_of(piano)));
    EXPECT_EQ(opened.state.timelineposition, 0);
}

}  // namespace
}  // namespace zemblo
