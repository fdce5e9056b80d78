#include "generator/generator.h"

#include <deque>
#include <set>

#include "support/composer_fixture.h"
#include "support/opened_song.h"

namespace zemblo {
namespace {

using Style = LineRequest::Style;

/// Gives the draws that it has been dealt, and after them only misses.
class ScriptedRandom final : public rt::Random {
public:
    ScriptedRandom& hit(int interval, int duration) { return then({1, 12 * (duration - 1) + 11 - interval}); }
    ScriptedRandom& miss(int times) { return then(std::vector<int>(times, 0)); }
    ScriptedRandom& then(const std::vector<int>& values) {
        script_.insert(script_.end(), values.begin(), values.end());
        return *this;
    }

    int below(int limit) override {
        if (script_.empty()) return 0;
        const int value = script_.front();
        script_.pop_front();
        EXPECT_LT(value, limit);
        return value;
    }

private:
    std::deque<int> script_;
};

std::vector<Note> line(const LineRequest& request, rt::Random& random) {
    InstrumentGrid grid;
    grid.at(40, 40) = Cell::hold;
    build_line(request, random, grid);
    return notes_in(grid);
}

TEST(Line, ANoteTakesItsDurationARestOneStepAndAMissNone) {
    ScriptedRandom random;
    random.hit(7, 2).miss(3).hit(1, 4).hit(0, 1);
    EXPECT_THAT(line({Style::solo, 1, 0, 3}, random),
                ElementsAre(Note{0, 28}, Note{1, 28, Cell::hold}, Note{3, 35}));
}

TEST(Line, RhythmHasAChordOnlyWhereItsScaleDoes) {
    const std::array<std::array<std::string_view, 12>, 4> expected{{
        {"0 4 7", "", "2 5 9", "", "4 7 11", "0 5 9", "", "2 7 11", "", "0 4 9", "", "2 5 11"},
        {"0 3 7", "", "2 5 8", "3 7 10", "", "0 5 8", "", "2 7 10", "0 3 8", "", "0 3 10", ""},
        {"0 3 7 10", "", "", "", "", "0 3 5 8", "", "2 7 10", "", "", "", ""},
        {"0 4 7", "", "", "", "", "0 5 9", "", "2 7 11", "", "", "", ""},
    }};
    for (const Rule rule : Rule::all()) {
        for (int interval = 0; interval < 12; ++interval) {
            ScriptedRandom random;
            std::set<int> tones;
            for (const Note note : line({Style::rhythm, rule, 0, 1}, random.hit(interval, 1)))
                tones.insert(11 - note.row);
            EXPECT_EQ(fmt::to_string(fmt::join(tones, " ")), expected[rule][interval])
                << rule << " on " << interval;
        }
    }
}

TEST(Line, APassEndsWithAnEmptyStepUnlessAShortMajorSoloNoteRestartsIt) {
    struct Case {
        Style style;
        Rule rule;
        int first_duration;
        int misses;
        int second_step;
    };
    for (const Case& c : {Case{Style::solo, 0, 1, 9, 1},
                          {Style::solo, 0, 1, 10, 2},
                          {Style::solo, 0, 2, 0, 3},
                          {Style::solo, 1, 1, 0, 2},
                          {Style::rhythm, 0, 1, 0, 2}}) {
        ScriptedRandom random;
        random.miss(10).hit(0, c.first_duration).miss(c.misses).hit(0, 1);
        EXPECT_EQ(line({c.style, c.rule, 0, 3}, random).back().step, c.second_step) << c.misses;
    }
}

TEST(Line, SpillsIntoThePageAboveAndDropsWhatLeavesTheGrid) {
    ScriptedRandom spills;
    EXPECT_THAT(line({Style::solo, 0, 5, 3}, spills.hit(11, 1)), ElementsAre(Note{0, 19}));
    ScriptedRandom too_high;
    EXPECT_THAT(line({Style::rhythm, 0, 11, 1}, too_high.hit(2, 3).hit(5, 1)), ElementsAre(Note{3, 0}));
    ScriptedRandom too_late;
    EXPECT_THAT(line({Style::solo, 0, 0, 1, 78}, too_late.hit(0, 4).hit(2, 1)),
                ElementsAre(Note{78, 11}, Note{79, 11, Cell::hold}));
}

class Generating : public ::testing::Test {
protected:
    Generator generator(rt::Random& random) {
        return {opened.state, opened.song, opened.store, opened.model.clipboard, random};
    }

    /// The current page's notes after the song pattern `pattern` is drawn over one note a bar, each a row
    /// lower than the last, spelt as the bars they came from ('A' for the first), with a '^' for a note
    /// on the page above.
    std::string pattern_shape(int pattern) {
        opened.song.current().clear();
        for (const Bar bar : Bar::all())
            opened.song.current().at(first_step(bar), 24 + bar.index()) = Cell::start;
        opened.song.current().at(1, 23) = Cell::start;
        opened.song.screen_scroll();

        ScriptedRandom random;
        generator(random.then({pattern})).song();

        std::string shape;
        for (const Note note : notes_in(opened.song.current()))
            shape += note.row == 23 ? '^' : static_cast<char>('A' + note.row - 24);
        return shape;
    }

    /// The tones, counted from the key, of the lines that one style writes in `rule` over every key and
    /// page; every line is checked to be what was stored.
    std::set<int> tones_written(bool solo, Rule rule, rt::Random& random) {
        std::set<int> tones;
        for (int i = 0; i < key_number * Page::count; ++i) {
            opened.state.rule = rule;
            opened.state.key = i;
            opened.state.octave = i;  // 12 and 5 share no factor, so every pair comes up
            solo ? generator(random).solo_key() : generator(random).rhythm_key();

            const InstrumentGrid made = opened.song.current();
            for (const Note note : notes_in(made))
                tones.insert(12 * opened.state.octave - 1 - opened.state.key - note.row);
            opened.store.load_new();
            EXPECT_EQ(opened.song.current(), made);
        }
        return tones;
    }

    MemoryFile file;
    OpenedSong opened{file};
};

TEST_F(Generating, ThePatternsRepeatBarsOfTheCurrentPageOnly) {
    const std::array<std::string_view, 7> shapes{"AAAAA", "ABABE", "ABADA", "ABAAE",
                                                 "ABBBB", "AACCC", "ABCDE"};
    const std::string_view left_on_clipboard = "ABAABCC";
    for (int pattern = 0; pattern < 7; ++pattern) {
        EXPECT_EQ(pattern_shape(pattern), std::string(shapes[pattern]).insert(1, "^"));
        EXPECT_EQ(opened.state.bar, 1);
        opened.model.clipboard.paste();
        EXPECT_EQ('A' + notes_in(opened.song.grid).at(0).row, left_on_clipboard[pattern]);
    }
}

TEST_F(Generating, EveryLineKeepsToItsTonesAndIsStored) {
    const std::array<std::set<int>, 4> solo_tones{
        {{0, 2, 4, 5, 7, 9, 11}, {0, 2, 3, 5, 7, 8, 10}, {0, 3, 5, 6, 7, 10}, {0, 2, 3, 4, 7, 9}}};
    const std::array<std::set<int>, 4> chord_tones{
        solo_tones[0], solo_tones[1], {0, 2, 3, 5, 7, 8, 10}, solo_tones[0]};
    opened.edit(0, 0);
    opened.state.instrument = drums;
    rt::SeededRandom random(7);

    for (const bool solo : {false, true})
        for (const Rule rule : Rule::all())
            EXPECT_EQ(tones_written(solo, rule, random), (solo ? solo_tones : chord_tones)[rule]);
    EXPECT_THAT(notes_in(opened.song.grids[piano]), ElementsAre(Note{0, 24}));
    EXPECT_EQ(OpenedSong(file).song.grids, opened.song.grids);
}

TEST_F(Generating, ASoloForAllGivesEachInstrumentOnePageFromTheCurrentBarOn) {
    rt::SeededRandom random(3);
    opened.state.bar = 3;
    generator(random).solo_key_all();

    const OpenedSong stored(file);
    std::set<int> all_pages;
    for (const Instrument instrument : Instrument::all()) {
        std::set<int> pages;
        for (const Note note : notes_in(stored.song.grids[instrument])) {
            EXPECT_GE(note.step, 32);
            pages.insert(note.row / 12);
        }
        EXPECT_EQ(pages.size(), 1);
        all_pages.merge(pages);
    }
    EXPECT_EQ(all_pages.size(), 5);
}

TEST_F(Composer, TheScaleAndKeyMarkTheirRows) {
    const auto marked = [&] {
        std::vector<int> rows;
        for (const rt::Sprite& mark : sprites("key_highlight"))
            rows.push_back(static_cast<int>(mark.position.y - 98) / 100);
        return rows;
    };
    EXPECT_THAT(marked(), ElementsAre(0, 2, 4, 6, 7, 9, 11));
    tap("btn_rule", 2);
    EXPECT_THAT(marked(), ElementsAre(1, 4, 5, 6, 8, 11));

    tap("btn_mastergrid");
    EXPECT_THAT(marked(), IsEmpty());
    tap("btn_rule", 2);
    tap("btn_key", 11);
    EXPECT_THAT(marked(), ElementsAre(0, 1, 3, 5, 7, 8, 10));
    EXPECT_EQ(object("btn_rule").tint, (rt::Colour{172, 240, 2}));
}

TEST_F(Composer, TheScaleButtonNamesItsScaleFromThePressOn) {
    for (const int scale : {1, 2, 3, 0}) {
        press("btn_rule");
        EXPECT_THAT(frames("rule_label"), ElementsAre(scale)) << "pressed";
        run(static_cast<int>(press_delay));
        EXPECT_THAT(frames("rule_label"), ElementsAre(scale)) << "in the rebuilt view";
    }
}

TEST_F(Composer, RhythmStopsTheSongAndShowsItsLineInTheNextFrame) {
    choose_instrument(drums);
    tap("btn_play_all");
    run_to_step(40);
    take_calls();
    press("btn_rhythm_new");
    EXPECT_FALSE(clock_running());
    EXPECT_EQ(std::pair(state().timelineposition, int{state().bar}), std::pair(0, 1));
    run();
    EXPECT_THAT(take_calls(),
                ElementsAre("ui_action 3Drums ZEMBLO-RHYTHM", "view GameRoom-Mastergrid", "view Drums"));

    // The pattern has used the clipboard, but the user has not.
    const std::vector<Note> made = notes(drums);
    tap("btn_octave_up");
    tap("btn_paste");
    restart();
    EXPECT_THAT(made, Not(IsEmpty()));
    EXPECT_EQ(notes(drums), made);
}

}  // namespace
}  // namespace zemblo
