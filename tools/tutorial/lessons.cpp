/*
 * Holds the script of the tutorial: the words of each page, the parts of the screen it picks out,
 * and the taps that lead up to it. Four functions return a chapter each, and lessons() joins them
 * in order. The lead-ups all act on one app, so each starts with the notes, bar, octave,
 * instrument and open screen that the earlier ones left. Moving or changing a page can therefore
 * upset the pages after it.
 */
#include "tutorial/lessons.h"

namespace zemblo {
namespace {

using Controls = Lesson::Controls;

// Rows count from the top of the grid, so b is 0 and c is 11, and the number falls as the pitch
// rises.
enum Row { b, as, a, gs, g, fs, f, e, ds, d, cs, c };
// On a drum grid a row is a sound instead of a note, so these give rows 11, 9 and 7 a second name.
constexpr int kick = c;
constexpr int snare = d;
constexpr int hi_hat = e;

// The length is in steps and counts the first one, so 1 is a note without a hold.
struct Note {
    int step;
    int row;
    int length = 1;
};

// Writes notes by tapping, as a user would. One tap starts a note and two taps make a hold, so {4,
// a, 3} taps step 4 once and steps 5 and 6 twice each. The cells must be empty beforehand, because
// taps move a cell on from whatever it holds.
void write(HeadlessApp& app, std::initializer_list<Note> notes) {
    for (const Note note : notes) {
        app.tap_cell(note.step, note.row);
        for (int held = 1; held < note.length; ++held) app.tap_cell(note.step + held, note.row, 2);
    }
}

void write_tune(HeadlessApp& app) {
    // Leaves steps 0 and 1 free for the note that the first lesson adds, and ends with a hold on
    // step 15.
    write(app, {{2, e}, {3, g}, {4, a, 3}, {8, g}, {9, f}, {10, e, 2}, {12, d, 2}, {14, g, 2}});
}

void write_beat(HeadlessApp& app) {
    // Kick and hi-hat meet on steps 0, 6 and 8, but on different rows, so neither changes the
    // other's cells.
    write(app, {{0, kick}, {6, kick}, {8, kick}, {4, snare}, {12, snare}});
    for (int step = 0; step < vgrid_width; step += 2) app.tap_cell(step, hi_hat);
}

// Presses a play button and runs the app until the song is exactly at this step. The step is a
// place on the timeline, not a distance from where playback starts. Playback has to reach it,
// since the loop has no other way to end.
void play_to_step(HeadlessApp& app, std::string_view button, int step) {
    app.tap(button);
    while (app.state().timelineposition != step * units_per_step) app.run();
}

// Covers `count` cells of one row, from `column` to the right. cells(4, a, 4) takes in steps 4 to
// 7: the start of the tune's long a, its two holds and an empty cell, which are the three states
// that page speaks of.
rt::Rect cells(int column, int row, int count) {
    const rt::Point corner = layout::cell_corner({column, row}, layout::viewer_cell);
    return {corner.x, corner.y, count * layout::viewer_cell, layout::viewer_cell};
}

/// A run of stepper panels, with their titles.
rt::Rect steppers(layout::StepperPlace first, layout::StepperPlace last) {
    // Reaches from 44 above the first panel to 132 below the top of the last, so a single stepper
    // gets a height of 176. The left edge and the width come from the first alone, so a run must
    // go down one column.
    return {first.panel.x + 6, first.panel.y - 44, 288, last.panel.y - first.panel.y + 176};
}

std::vector<Lesson> first_notes() {
    return {
        {"Welcome to Zemblo",
         {"In a few minutes you will be making music, with 23 real instruments.",
          "Tap this page, or press Next, to go on."},
         {},
         [](HeadlessApp& app) {
             // Later pages replay the making of this note. Its hold on step 1 took two taps, so
             // one more empties the cell for "Your first note", and two more bring the hold back
             // for "Hold it".
             write(app, {{0, c, 2}});
             write_tune(app);
         }},
        {"The grid",
         {"This is one bar of music: sixteen steps, played from left to right.",
          "Each row is a note, and higher rows sound higher."},
         {layout::grid_area}},
        {"Hear a note",
         {"Press a label to hear the note of its row."},
         {Controls{"note_ind_1", "note_ind_12"}}},
        {"Your first note",
         {"Tap an empty cell, and a note starts there.",
          "Every change is saved at once, so there is no save button."},
         {cells(0, c, 1)},
         [](HeadlessApp& app) { app.tap_cell(1, c); }},
        {"Hold it",
         {"To make a note longer, tap the cell after it twice.",
          "The slim bar lets the note ring on for one more step."},
         {cells(0, c, 2)},
         [](HeadlessApp& app) { app.tap_cell(1, c, 2); }},
        {"Change your mind",
         {"Taps take a cell round and round: note, hold, empty.",
          "To remove something, tap it until it has gone."},
         {cells(4, a, 4)}},
        {"Play",
         {"Play starts your song, with all its instruments.", "You can go on tapping cells while it plays."},
         {Controls{"btn_play_all"}},
         [](HeadlessApp& app) { play_to_step(app, "btn_play_all", 4); }},
        {"Stop and rewind",
         {"Stop keeps your place. Rewind goes back to the start of the bar,",
          "and from there to the start of the song."},
         {Controls{"btn_stop", "btn_rewind"}},
         [](HeadlessApp& app) { app.tap("btn_stop"); }},
        {"Loop",
         {"Loop repeats the sixteen steps from where you are.", "It is the easiest way to work on one bar."},
         {Controls{"btn_play_all_bar"}},
         [](HeadlessApp& app) {
             // Playback was stopped at step 4, and Loop repeats from the current place. Going back
             // first makes it loop the bar from its first step.
             app.tap("btn_rewind");
             play_to_step(app, "btn_play_all_bar", 8);
         }},
    };
}

std::vector<Lesson> finding_your_way() {
    return {
        {"Five bars",
         {"A song is five bars long, and these buttons move between them.",
          "The tabs along the top show which one you are in."},
         {Controls{"btn_bar_prev"}, Controls{"btn_bar_next"}, Controls{"bar_ind_1", "bar_ind_5"}},
         [](HeadlessApp& app) {
             app.tap("btn_bar_next");
             // The lengths add up to 16, so this line fills the second bar without a gap.
             write(app, {{0, a, 2}, {2, g}, {3, e}, {4, f, 4}, {8, e, 2}, {10, d, 2}, {12, c, 4}});
         }},
        {"Five octaves",
         {"Lower and Higher take you to deeper and brighter notes.",
          "The tabs on the right show which octave you are in."},
         {Controls{"btn_octave_up"}, Controls{"btn_octave_down"}, Controls{"oct_ind_1", "oct_ind_5"}},
         [](HeadlessApp& app) {
             // Still in the second bar, so these long notes sound together with the melody just
             // written in the octave next to it.
             app.tap("btn_octave_up");
             write(app, {{0, f, 8}, {8, g, 4}, {12, c, 4}});
         }},
        {"Copy and paste",
         {"Copy takes the bar you are looking at.",
          "Go to another bar, octave or instrument, and Paste puts it there."},
         {Controls{"btn_copy", "btn_paste"}},
         [](HeadlessApp& app) {
             // These two taps undo the moves of the last two pages, so that Copy takes the opening
             // tune. Two bars on is the third, which is still empty, while the second already has
             // notes.
             app.tap("btn_octave_down");
             app.tap("btn_bar_prev");
             app.tap("btn_copy");
             app.tap("btn_bar_next", 2);
             app.tap("btn_paste");
         }},
        {"See it all",
         {"Overview shows every bar and octave of the instrument at once.",
          "Press it again to go back to editing the bar in the frame."},
         {Controls{"btn_mastergrid"}, layout::grid_area},
         [](HeadlessApp& app) {
             app.tap("btn_stop");  // it puts out Paste's ring, which this page does not speak of
             app.tap("btn_mastergrid");
         }},
        {"The instrument button",
         {"This button shows the instrument you are writing for.", "Press it to see all of them."},
         {Controls{"btn_inst"}},
         [](HeadlessApp& app) {
             // The overview button is a toggle, and this second press closes it again.
             app.tap("btn_mastergrid");
             app.tap("btn_rewind");
         }},
        {"Choose an instrument",
         {"Tap one, then press the instrument button again to get to its grid.",
          "Each has a grid of its own, and they all play together."},
         {Controls{"instscreen_icon_3"}, Controls{"btn_inst"}},
         [](HeadlessApp& app) {
             // The same button opens the instrument screen here and leaves it on the next page,
             // where the beat needs the grid of the instrument chosen in between.
             app.tap("btn_inst");
             app.tap("instscreen_icon_3");
         }},
        {"Add a beat",
         {"On Drums and Perc, every row is a different sound.", "Start with a kick, a snare and a hi-hat."},
         {rt::Rect{380, 800, 1795, 500}},
         [](HeadlessApp& app) {
             app.tap("btn_inst");
             write_beat(app);
         }},
        {"One instrument at a time",
         {"Play one and Loop one play only the instrument you are on.",
          "Mute silences it for a moment, while the others play on."},
         {Controls{"btn_mute_inst", "btn_play"}}},
    };
}

std::vector<Lesson> making_a_song() {
    return {
        {"Let Zemblo write",
         {"Rhythm writes chords and Solo writes a melody, new with every press.",
          "They replace all the notes of the instrument you are on."},
         {Controls{"btn_rhythm_new", "btn_solo_new"}, layout::grid_area},
         [](HeadlessApp& app) {
             // Solo and Rhythm replace all the notes of their instrument, so step away from the
             // one with the beat first, and give each an instrument of its own. The moves add up
             // to three, which "Tune your drums" takes back with three presses of btn_inst_prev.
             app.tap("btn_inst_next");
             app.tap("btn_solo_new");
             app.tap("btn_inst_next", 2);
             app.tap("btn_rhythm_new");
         }},
        {"Scale and key",
         {"These choose the notes that Rhythm and Solo use.",
          "The scale's rows light up, so you can see which notes go well together."},
         {Controls{"btn_rule", "btn_key"}, Controls{"note_ind_1", "note_ind_12"}},
         [](HeadlessApp& app) { app.tap("btn_rule", rule_number); }},
        {"Tempo",
         {"On the instrument screen, Tempo makes the song slower or faster."},
         {steppers(layout::tempo_stepper, layout::tempo_stepper)},
         [](HeadlessApp& app) {
             // Opens the instrument screen, which stays open for the rest of this chapter and the
             // first of the extra tips.
             app.tap("btn_inst");
             app.tap("btn_tempo_up", 2);
         }},
        {"Volumes",
         {"Volume sets how loud the chosen instrument is.", "Master sets how loud they all are."},
         {steppers(layout::instvol_stepper, layout::mastervol_stepper)}},
        {"Ten songs",
         {"Song steps through your ten songs.", "Each keeps its own notes, tempo and instrument volumes."},
         {steppers(layout::song_stepper, layout::song_stepper)}},
        {"Clearing",
         {"Clear empties a bar, an instrument or the whole song.", "It always asks first."},
         {Controls{"btn_instscreen_clear"}, Controls{"btn_clear_bar", "btn_clear_song"}},
         [](HeadlessApp& app) { app.tap("btn_instscreen_clear"); }},
        {"You are ready",
         {"Help brings this tutorial back, and Hint has an idea when you need one.",
          "Tap this page to start composing, or press Next for four more tips."},
         {Controls{"btn_tut_help", "btn_hint"}},
         [](HeadlessApp& app) { app.tap("btn_instscreen_clear"); }},
    };
}

// The last page of the course promises four tips, so change its words if the number here changes.
std::vector<Lesson> extra_tips() {
    return {
        {"The light show",
         {"Play your song from the instrument screen,",
          "and each instrument lights up in the colour of its note."},
         {Controls{"instscreen_icon_1", "instscreen_icon_7"}, Controls{"btn_play_all"}},
         [](HeadlessApp& app) { play_to_step(app, "btn_play_all", 12); }},
        {"The instruments next door",
         {"These two lead straight to the instruments before and after this one."},
         {Controls{"btn_inst_prev", "btn_inst_next"}},
         [](HeadlessApp& app) {
             app.tap("btn_rewind");
             // Leaves the instrument screen that the Tempo page opened, for the remaining tips are
             // about the grid.
             app.tap("btn_inst");
         }},
        {"Tune your drums",
         {"Drums and Perc have the same sounds in every octave.",
          "Write them lower for a heavy kit, or higher for a tight one."},
         {Controls{"btn_octave_up"}, Controls{"btn_octave_down"}},
         [](HeadlessApp& app) { app.tap("btn_inst_prev", 3); }},
        {"Leave a gap",
         {"Copy an empty bar and paste it over some notes, to give them a rest.",
          "That is everything, so enjoy your music!"},
         {Controls{"btn_copy", "btn_paste"}},
         [](HeadlessApp& app) {
             // The beat fills a single bar, so the one after it is an empty bar to copy.
             app.tap("btn_bar_next");
             app.tap("btn_copy");
         }},
    };
}

}  // namespace

std::vector<Lesson> lessons() {
    std::vector<Lesson> all;
    // This is the order the lead-ups rely on. The chapters have 9, 8, 7 and 4 pages, 28 in all,
    // and bake_tutorial() throws unless the tutorial picture has as many frames.
    for (const auto& chapter : {first_notes(), finding_your_way(), making_a_song(), extra_tips()}) {
        all.insert(all.end(), chapter.begin(), chapter.end());
    }
    return all;
}

}  // namespace zemblo
