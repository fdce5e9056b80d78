/*
 * Drives the whole app without a window and checks what is drawn, which controls answer touches
 * and which service calls go out. The tests work buttons by name, let frames run, then read the
 * screen's objects, the display list or the model's state. A press runs a single frame, whereas a
 * tap also waits out the delay before a button takes effect, so the choice between them decides
 * what a test sees. The tour is walked in order, since a button can be tapped only on a view that
 * shows it.
 */
#include <filesystem>

#include "support/composer_fixture.h"

namespace zemblo {
namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::SizeIs;

/// A tour of every view and screen: the button that leads to each from the one before.
constexpr std::array tour{"btn_mastergrid",
                          "btn_inst",
                          "btn_instscreen_clear",
                          "btn_clear_bar",
                          "btn_clear_inst",
                          "btn_clear_song",
                          "btn_clearconfirm_no",
                          "btn_hint",
                          "dev",
                          "btn_hint_back",
                          "btn_tut_help",
                          "btn_tut_skip",
                          "btn_inst"};

// The comparisons are strict, so areas that merely share an edge do not overlap: spans of 0 to 10
// and 10 to 20 fail at 10 < 10.
bool overlap(rt::Rect a, rt::Rect b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

class Views : public Composer {
protected:
    /// Checks that every control that takes touches lies on the canvas and clear of every other one.
    void expect_live_controls_apart(const char* after) {
        // Each control is compared with the areas gathered so far and then joins them, so a pair
        // is tested once and nothing is tested against itself.
        std::vector<std::pair<std::string, rt::Rect>> live;
        // The cell grid goes in by hand as one area, and just while the viewer grid is up, so a
        // control that strays over the cells counts as an overlap.
        if (app->on_composer() && state().viewgrid == View::viewer_grid)
            live.emplace_back("cells", layout::grid_area);
        const rt::Size canvas = app->display_list().canvas();
        for (const rt::Object& control : app->screen().objects()) {
            if (!control.takes_touches()) continue;
            const rt::Rect area = control.touch_area();
            EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.right() <= canvas.width &&
                        area.bottom() <= canvas.height)
                << control.name;
            for (const auto& other : live)
                EXPECT_FALSE(overlap(area, other.second))
                    << control.name << " and " << other.first << " after " << after;
            live.emplace_back(control.name, area);
        }
    }

    /// Which of a few controls, one or two from each view, are on show.
    std::vector<std::string> live_samples() {
        // Names come out in the order of the list below, not in screen order, and the ElementsAre
        // lists depend on that.
        std::vector<std::string> names;
        for (const char* name :
             {"btn_stop", "btn_instvol_up", "note_ind_1", "btn_solo_new", "btn_nav_glass_bg", "btn_tempo_up",
              "instscreen_icon_23", "btn_hint", "btn_clear_song", "btn_clearconfirm_yes"}) {
            if (shown(name)) names.emplace_back(name);
        }
        return names;
    }
};

TEST_F(Views, LiveControlsLieOnTheCanvasAndNeverOverlap) {
    for (const rt::Size display : {options.display, tall_display}) {
        // HeadlessApp takes its display when it is constructed, so the new option needs a restart
        // to count.
        options.display = display;
        restart();
        for (const char* button : tour) {
            tap(button);
            expect_live_controls_apart(button);
        }
    }
}

TEST_F(Composer, EveryFrameOfEveryPictureOnShowHasBeenBaked) {
    options.display = tall_display;
    restart();
    const auto check = [&] {
        for (const auto& item : app->display_list().items()) {
            const auto* sprite = std::get_if<rt::Sprite>(&item.shape);
            if (!sprite) continue;
            // Frames are numbered from 0, so a picture of 23 frames is looked up by the file of
            // frame 22, which stands for the rest. A failed ASSERT_TRUE leaves only the lambda,
            // and the tour goes on.
            const std::string last = sprite->picture->file_name(sprite->picture->frames - 1);
            ASSERT_TRUE(std::filesystem::exists(ZEMBLO_ASSETS_DIR "/pictures/" + last)) << last;
        }
    };
    tap("btn_copy");
    for (const char* button : tour) {
        tap(button);
        check();
    }
    tap("btn_inst");
    // A press, not a tap: the hint card is up one frame after the touch but gone by the time a tap
    // returns.
    press("btn_song_next");
    check();
}

// Each list is the full set of samples on show, so a control left over from the view before fails
// the test just as a missing one does.
TEST_F(Views, EachViewHasItsOwnControls) {
    EXPECT_THAT(live_samples(),
                ElementsAre("btn_stop", "btn_instvol_up", "note_ind_1", "btn_solo_new", "btn_nav_glass_bg"));
    tap("btn_mastergrid");
    EXPECT_THAT(live_samples(),
                ElementsAre("btn_stop", "btn_instvol_up", "btn_solo_new", "btn_nav_glass_bg"));
    tap("btn_inst");
    EXPECT_THAT(live_samples(),
                ElementsAre("btn_stop", "btn_instvol_up", "btn_tempo_up", "instscreen_icon_23", "btn_hint"));
    tap("btn_instscreen_clear");
    EXPECT_THAT(live_samples(), ElementsAre("btn_stop", "btn_instvol_up", "btn_tempo_up", "btn_clear_song"));
    tap("btn_clear_inst");
    EXPECT_THAT(live_samples(), ElementsAre("btn_stop", "btn_instvol_up", "btn_nav_glass_bg", "btn_tempo_up",
                                            "btn_clear_song", "btn_clearconfirm_yes"));
    // Tapped while the question is still unanswered, this button must leave the clear screen up.
    tap("btn_instscreen_clear");
    EXPECT_EQ(state().viewgrid, View::clear_screen);
}

// Count frames from the first press, in frame 1, which alone would take effect in frame 4. The
// second press, in frame 3, moves that to frame 6. Five frames have run at the first checks, so
// the button is still enlarged and no call has gone out; the sixth brings the effect, once.
TEST_F(Composer, AButtonLooksPressedForThreeFramesAndASecondPressPutsItsEffectOff) {
    take_calls();
    press("btn_key");
    run();
    press("btn_key");
    run(2);
    EXPECT_EQ(sprites("btn_key").at(0).scale, 1.5);
    EXPECT_EQ(object("btn_key").depth, -1002);
    EXPECT_THAT(take_calls(), IsEmpty());

    run();
    EXPECT_EQ(sprites("btn_key").at(0).scale, 1);
    EXPECT_EQ(sprites("btn_key").at(0).frame, 2);
    EXPECT_THAT(take_calls(),
                ElementsAre("ui_action 1Piano KEY CHANGE", "view GameRoom-ViewerGrid", "view Piano"));
}

// btn_inst is pressed in frame 1 and changes the view in frame 4, taking btn_rule away while its
// press from frame 3 still waits. Frame 6 must carry that press out all the same.
TEST_F(Composer, ADeferredPartRunsOnTimeThoughItsButtonHasLeftTheView) {
    press("btn_inst");
    run();
    press("btn_rule");
    run();
    ASSERT_FALSE(shown("btn_rule"));
    run(2);
    EXPECT_EQ(state().viewgrid, View::viewer_grid);
}

TEST_F(Composer, LeavingItSettlesWhatIsPendingAndStopsTheMusic) {
    tap_cell(0, 0);
    tap("btn_inst");
    // These presses fall in frames 1 to 3, and the first takes the app off the composer in frame
    // 4, before the other two are due. Both must be settled on the way out: the view has become
    // the master grid, yet no music is left playing.
    press("btn_tut_help");
    press("btn_play_all");
    press("btn_mastergrid");
    run();
    ASSERT_FALSE(app->on_composer());
    EXPECT_FALSE(clock_running());
    EXPECT_THAT(sound.sounding(), IsEmpty());
    EXPECT_EQ(state().viewgrid, View::master_grid);
}

TEST_F(Composer, ThePlayHeadAndTheFrameFollowTheSong) {
    tap("btn_octave_up");
    tap("btn_play_all");
    run_to_step(20);
    EXPECT_EQ(object("beat_marker").position.x, 1000);
    tap("btn_mastergrid");
    EXPECT_EQ(object("beat_marker").position.x, 975);
    EXPECT_EQ(object("mastergrid_border").position, (rt::Point{895, 820}));
    // The lit indicators must agree with the frame's corner: the bar's shares its x, 895, and the
    // octave's its y, 820.
    EXPECT_EQ(sprites("bar_ind_on").at(0).position.x, 895);
    EXPECT_EQ(sprites("oct_ind_on").at(0).position.y, 820);
    EXPECT_EQ(sprites("grid_small_c").size(), 400);
}

TEST_F(Composer, WearsTheCurrentInstrumentAndShowsItsNeighbours) {
    tap("btn_inst_prev");
    // Frames count from 0 and instruments from 1, so one step back has wrapped round to instrument
    // 23, frame 22. Its neighbours are instrument 22, frame 21, and instrument 1, frame 0.
    EXPECT_EQ(object("screenbg_1").frame, 22);
    EXPECT_EQ(object("btn_inst_prev").frame, 21);
    EXPECT_EQ(object("inst_icon_next_labels").frame, 0);
    EXPECT_EQ(sprites("mute_label").at(0).tint, (rt::Colour{129, 48, 11}));
    EXPECT_EQ(sprites("paste_label").at(0).tint, colour_w);
    tap("btn_inst");
    EXPECT_EQ(object("inst_inst_icon_highlight").position, (rt::Point{880, 1190}));
}

TEST_F(Composer, TheInstrumentButtonNamesTheCurrentInstrument) {
    // Relies on the app starting at the first instrument and on btn_inst_next following the order
    // of Instrument::all().
    for (const Instrument instrument : Instrument::all()) {
        EXPECT_THAT(frames("inst_icon_label_new"), ElementsAre(instrument.index()))
            << instruments[instrument].name;
        tap("btn_inst_next");
    }
}

TEST_F(Composer, WhatActsOnTheInstrumentWearsItsColourAndItsNameIsWhite) {
    const auto tints = [&](std::string_view picture) {
        std::vector<rt::Colour> all;
        for (const rt::Sprite& sprite : sprites(picture)) all.push_back(sprite.tint);
        return all;
    };
    choose_instrument(drums);
    tap_cell(0, 4);
    for (const char* caption : {"mute_label", "playinstloop_label", "playinst_label", "instvol_down_label",
                                "instvol_up_label", "nav_chevron"}) {
        // Each is satisfied by an empty list, so Not(IsEmpty()) is what catches a caption that was
        // not drawn at all.
        EXPECT_THAT(tints(caption), AllOf(Not(IsEmpty()), Each(instruments[drums].colour))) << caption;
    }
    EXPECT_THAT(tints("play_label"), ElementsAre(colour_w));

    // An icon that the light show has lit keeps a white name.
    tap("btn_inst");
    tap("btn_play_all");
    // An ASSERT, because the white names checked next prove nothing about lit icons unless one is
    // really lit.
    ASSERT_EQ(object("instscreen_icon_3").tint, zemblo::notes[note_of_row(4)].colour);
    // One name for each icon on the instrument screen, and one more for the instrument button.
    EXPECT_THAT(tints("inst_icon_label_new"), AllOf(SizeIs(Instrument::count + 1), Each(colour_w)));
    EXPECT_THAT(tints("instvol_up_label"), ElementsAre(instruments[drums].colour));
}

TEST_F(Composer, ACaptionKeepsItsScaleInFrontOfItsButtonWhileItIsPressed) {
    struct Case {
        const char* button;
        const char* picture;  ///< The button's, which several buttons share.
        const char* caption;
        rt::Scale scale;
    };
    // Where in the list a picture is drawn at the button's place, and how.
    const auto drawn = [&](std::string_view picture, std::string_view button) {
        // The list runs from back to front, so a higher index is nearer the viewer. Buttons can
        // share a picture, as the steppers do, so a sprite must match both the picture's name and
        // the button's exact position.
        const auto& items = app->display_list().items();
        const auto found = std::ranges::find_if(items, [&](const rt::DisplayList::Item& item) {
            const auto* sprite = std::get_if<rt::Sprite>(&item.shape);
            return sprite && sprite->picture->name == picture && sprite->position == object(button).position;
        });
        if (found == items.end()) throw std::runtime_error(fmt::format("no {} over {}", picture, button));
        return std::pair{found - items.begin(), std::get<rt::Sprite>(found->shape)};
    };
    const auto expect_caption_in_front = [&](const Case& c, const char* when) {
        const auto [button_at, button] = drawn(c.picture, c.button);
        const auto [caption_at, caption] = drawn(c.caption, c.button);
        EXPECT_GT(caption_at, button_at) << c.caption << " behind " << c.button << " " << when;
        EXPECT_EQ(std::pair(caption.scale.x, caption.scale.y), std::pair(c.scale.x, c.scale.y))
            << c.caption << " " << when;
    };
    // One touch shows both states: the press stops with the button pressed, and three more frames
    // bring it to rest. The button's effect has happened by then, so the next case meets whatever
    // view it opened.
    const auto check = [&](const Case& c) {
        press(c.button);
        expect_caption_in_front(c, "pressed");
        run(3);
        expect_caption_in_front(c, "at rest");
    };
    for (const Case& c : {
             Case{"btn_play_all", "btn_play_all", "play_label", 0.9},
             {"btn_play", "btn_play", "playinst_label", 0.9},
             {"btn_mute_inst", "btn_mute_inst", "mute_label", 1},
             {"btn_instvol_up", "pale_stepper", "instvol_up_label", 1.35},
             {"btn_instvol_down", "pale_stepper", "instvol_down_label", 1.35},
             {"btn_bar_next", "btn_bar_next", "nav_chevron", 1},
         }) {
        check(c);
    }
    tap("btn_inst");
    // Order matters: the icon has to come before btn_instscreen_clear, whose effect opens the
    // clear view, where the instrument icons are not on show.
    for (const Case& c : {
             Case{"btn_instvol_up", "pale_stepper", "instvol_up_label", 0.95},
             {"btn_tempo_up", "dark_stepper", "up_label", 0.9},
             {"btn_mastervol_down", "dark_stepper", "down_label", 0.9},
             {"instscreen_icon_3", "btn_inst_icon", "inst_icon_label_new", {1, 0.95}},
             {"btn_instscreen_clear", "btn_instscreen_clear", "clear_label", 0.9},
             {"btn_inst", "btn_inst_icon", "inst_icon_label_new", 0.95},
         }) {
        check(c);
    }
}

TEST_F(Composer, ThereIsOneHintCardHoweverOftenTheOverlayShows) {
    tap("btn_inst");
    // Each tap outlasts the card it raises, so none is left after three. The press below stops
    // while its card is up, and a count above 1 would mean that cards pile up.
    tap("btn_song_next", 3);
    EXPECT_THAT(sprites("hint_bg"), IsEmpty());
    press("btn_song_next");
    EXPECT_EQ(sprites("hint_bg").size(), 1);
}

TEST_F(Composer, FollowsTheShapeOfTheDisplay) {
    struct Case {
        rt::Size display;
        double canvas_height;
        double hint_scale;
    };
    tap("btn_inst");
    // The squarer displays, 4:3 and 16:10, get the canvas height of 1696, the wider ones 1536. The
    // hint's scale does not follow the canvas: 1770x1000 and 1366x768 share a height of 1536 yet
    // take 2 and 1.
    for (const Case& c : {Case{{2048, 1536}, 1696, 2},
                          {{1920, 1080}, 1536, 2},
                          {{1280, 800}, 1696, 1},
                          {{1366, 768}, 1536, 1},
                          {{1770, 1000}, 1536, 2},
                          {{1400, 384}, 1536, 1}}) {
        app->frames().resize(c.display);
        run(4);
        EXPECT_EQ(app->display_list().canvas().height, c.canvas_height);
        EXPECT_EQ(shown("twitter"), c.canvas_height == 1696);
        press("btn_song_next");
        // The hint's text is drawn in front of all other text, and its centre is the middle of the
        // display, not of the canvas.
        EXPECT_EQ(app->texts().back().scale, c.hint_scale);
        EXPECT_EQ(app->texts().back().centre, c.display.centre());
    }
}

TEST_F(Composer, DrawsTheSameListAgainWhenNothingHappens) {
    // This must be a copy: display_list() returns a reference to the live list, which would equal
    // itself whatever the frames did.
    const rt::DisplayList before = app->display_list();
    run(100);
    EXPECT_TRUE(app->display_list() == before);
}

}  // namespace
}  // namespace zemblo
