/*
 * Checks how a song is written to and read from its text file, using a file held in memory that
 * counts whole replacements and patches in place. The usual round is to open a song on it, change
 * the state or edit a cell, which saves, and then open the same file again and compare. The later
 * tests are about damage: values that would straddle a sector, files that end inside a line, and
 * growth cut off at some byte, after which the file must still open and take another save.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>

#include "headless/memory_file.h"
#include "support/notes.h"
#include "support/opened_song.h"

namespace zemblo {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

bool written_once(const std::string& text, std::string_view line_start) {
    // The first and the last find agree when there is one match, and also when there is none, both
    // being npos.
    return text.find(line_start) == text.rfind(line_start);
}

TEST(SongFile, HoldsEveryCellOfASavedInstrumentAsPlainLines) {
    MemoryFile file;
    OpenedSong opened(file);
    opened.state.instrument = 12;
    // Bars and octaves count from 1, with 16 steps and 12 rows each: column 15 of bar 5 is step 4
    // x 16 + 15 = 79, and row 11 of octave 5 is 4 x 12 + 11 = 59. Two edits take the cell from
    // empty through start, written 1, to hold, written 2.
    opened.state.bar = 5;
    opened.state.octave = 5;
    opened.go_to_slot(10);
    opened.edit(15, 11);
    opened.edit(15, 11);

    EXPECT_THAT(file.bytes,
                StartsWith("[master]\nmastervolume=1.00\nfirstload=1\n[grid1012]\ncell_0_0=0\ncell_0_1=0\n"));
    EXPECT_THAT(file.bytes,
                EndsWith("cell_79_58=0\ncell_79_59=2\n[settings10]\ntempo=0.50\ninstrumentvol12=0.50\n"));
    // 80 x 60 = 4800 cells, two master values, the tempo and one volume make 4804.
    EXPECT_EQ(std::ranges::count(file.bytes, '='), 4804);
}

TEST(SongFile, KeepsSlotsApartButSharesTheMasterVolume) {
    MemoryFile file;
    OpenedSong first(file);
    first.state.tempo = Tempo{0.35};
    first.state.instrumentvol[piano] = Volume{0};
    first.edit(1, 1);
    first.go_to_slot(2);
    first.state.mastervolume = Volume{0.15};
    first.edit(2, 2);

    OpenedSong again(file);
    EXPECT_THAT(notes_in(again.song.current()), ElementsAre(Note{1, 25}));
    EXPECT_EQ(again.state.tempo.percent(), 35);
    EXPECT_EQ(again.state.instrumentvol[piano].percent(), 0);
    EXPECT_EQ(again.state.mastervolume.percent(), 15);
    again.go_to_slot(2);
    // song.grid counts rows from the corner of the view, so the edit at (2, 2) reads back as it
    // was made. current(), used for the first slot, counts from the bottom octave: the view opens
    // at the third, so row 1 became 24 + 1 = 25.
    EXPECT_THAT(notes_in(again.song.grid), ElementsAre(Note{2, 2}));
    EXPECT_EQ(again.state.tempo.percent(), 50);
    EXPECT_EQ(again.state.instrumentvol[piano].percent(), 50);
}

TEST(SongFile, ReadsWhatOtherToolsWriteAndSurvivesWhatNoneDoes) {
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string text;
        int tempo;
        Cell cell;
    };
    // Cell (0, 0) of the view is cell_0_24 in the file. Tempo is held between 5 and 100 percent in
    // steps of 5, so 0 gives 5, 1e300 gives 100 and 0.333 gives 35; what is no finite number gives
    // the default 50. A cell takes 1 or 2 and is empty for other values. Of repeated keys the last
    // one wins, even across two sections of one name.
    for (const Case& c : std::initializer_list<Case>{
             {"CRLF and a byte-order mark",
              "\xEF\xBB\xBF[grid11]\r\ncell_0_24=1\r\n[settings1]\r\ntempo=0.75\r\n", 75, Cell::start},
             {"CR alone, as old editors end lines",
              "[grid11]\rcell_0_24=2\r[settings1]\rtempo=0.6\r\r[master]\r", 60, Cell::hold},
             {"spaces and quotes", " [ settings1 ]\n tempo = '0.25' \n[grid11]\ncell_0_24 =\t\"2\"\n", 25,
              Cell::hold},
             {"long numbers", "[grid11]\ncell_0_24=\"1.000000\"\n[settings1]\ntempo=+6.5e-1", 65,
              Cell::start},
             {"comments",
              "; [grid11]\n[settings1] ; ours\ntempo=0.9 ; fast\n;tempo=0.1\n#tempo=0.2\ncell_0_24=1\n", 90,
              Cell::empty},
             {"repeats", "[grid11]\ncell_0_24=1\n[settings1]\ntempo=0.1\ntempo=0.2\n[grid11]\ncell_0_24=2",
              20, Cell::hold},
             {"a frozen clock", "[settings1]\ntempo=0\n[grid11]\ncell_0_24=3\n", 5, Cell::empty},
             {"out of range", "[settings1]\ntempo=1e300\n[grid11]\ncell_0_24=-1\n", 100, Cell::empty},
             {"between the steps", "[settings1]\ntempo=0.333\n[grid11]\ncell_0_24=1.5\n", 35, Cell::empty},
             {"not finite", "[settings1]\ntempo=nan\n[grid11]\ncell_0_24=inf\n", 50, Cell::empty},
             {"widths that change",
              "[grid11]\ncell_0_23=nan\ncell_0_24=01\nmine=1\n[settings1]\ntempo=.8\nx=1", 80, Cell::start},
             {"not numbers", "[settings1]\ntempo=0.7x\n[grid11]\ncell_0_24=\r\n", 50, Cell::empty},
             {"a broken header", "[grid11]\ncell_0_24=1\n[grid12\ncell_0_24=2\n", 50, Cell::start},
             {"cut short", "[settings1]\ntempo=0.8\n[grid11]\ncell_0_24=1\ncell_0_2", 80, Cell::start},
             {"rubbish", "\0\xFF[[\n=\n]=[\n\"\n[settings1\ntempo=0.1"s, 50, Cell::empty},
         }) {
        SCOPED_TRACE(c.what);
        MemoryFile file(c.text);
        OpenedSong opened(file);
        EXPECT_EQ(opened.state.tempo.percent(), c.tempo);
        EXPECT_EQ(opened.song.grid.at(0, 0), c.cell);

        // Each edit saves, so the second save has to find its way in the text that the first one
        // left.
        opened.edit(5, 5);
        opened.state.tempo.step(-1);
        opened.edit(0, 0);
        const OpenedSong again(file);
        EXPECT_EQ(again.song.grids, opened.song.grids);
        EXPECT_EQ(again.state.tempo, opened.state.tempo);
    }
}

TEST(SongFile, RespellsAnotherToolsValuesWithoutWritingAKeyTwice) {
    MemoryFile file("[grid11]\ncell_0_23=nan\ncell_0_24=01\nmine=1\n[settings1]\ntempo=.8\nx=1\n");
    OpenedSong opened(file);
    opened.edit(5, 5);
    opened.state.tempo.step(-1);
    opened.edit(0, 0);
    // cell_0_24 came in as 01, a start, and the last edit makes it a hold; nan counts as empty and
    // is spelled 0. The new spellings differ in length, so the lines after them have to move
    // without loss.
    EXPECT_THAT(file.bytes, StartsWith("[grid11]\ncell_0_23=0\ncell_0_24=2\nmine=1\ncell_0_0=0\n"));
    EXPECT_THAT(file.bytes, HasSubstr("[settings1]\ntempo=0.75\nx=1\n"));
    EXPECT_TRUE(written_once(file.bytes, "\ncell_5_5="));
    EXPECT_EQ(OpenedSong(file).song.grids, opened.song.grids);
}

TEST(SongFile, ClampsVolumes) {
    MemoryFile file("[master]\nmastervolume=100\n[settings1]\ninstrumentvol23=-2\n");
    const OpenedSong opened(file);
    // Volumes are fractions in the file, so 100 is far above the top of 1.00, which is 100
    // percent.
    EXPECT_EQ(opened.state.mastervolume.percent(), 100);
    EXPECT_EQ(opened.state.instrumentvol[23].percent(), 0);
}

TEST(SongFile, KeepsWhatItDoesNotKnow) {
    MemoryFile file(
        "; my songs\nloose=1\n[master]\ntheme = dark\nmastervolume = 0.500000 ; "
        "half\n[notes]\ntitle=\"Mine\"");
    OpenedSong opened(file);
    opened.state.mastervolume.step(1);
    opened.edit(0, 0);
    EXPECT_THAT(file.bytes,
                StartsWith("; my songs\nloose=1\n[master]\ntheme = dark\nmastervolume = 0.55 ; half\n"));
    // The last line had no end; it gets one before the header of the new section.
    EXPECT_THAT(file.bytes, HasSubstr("\n[notes]\ntitle=\"Mine\"\n[grid11]\n"));
}

TEST(SongFile, IsPatchedForAnEditAndLeftAloneForNoChange) {
    MemoryFile file;
    OpenedSong opened(file);
    opened.store.save_new();
    opened.store.save_new();
    // The first save finds no text to patch and replaces the file; the second has nothing to
    // change and writes nothing.
    EXPECT_EQ(std::pair(file.replaced, file.patched), std::pair(1, 0));

    opened.state.mastervolume.step(-1);
    opened.edit(3, 3);
    EXPECT_EQ(std::pair(file.replaced, file.patched), std::pair(1, 1));
    EXPECT_THAT(opened.failures, IsEmpty());
}

TEST(SongFile, IsReplacedForAValueThatWouldLieAcrossTwoSectors) {
    // So that a value `value_at` bytes into the text, or past it, begins 2 bytes before the end of a sector.
    const auto padded = [](std::string_view text, std::size_t value_at) {
        return std::string(rt::Storage::sector - 2 - value_at, ';') + std::string(text);
    };
    // The master volume patched in place, and the drums' volume added at the end of the file.
    const std::string master = "\n[master]\nfirstload=1\nmastervolume=1.00\n";
    const std::string settings = "\n[settings1]\ntempo=0.50\n";
    for (const auto& [what, text, save] :
         std::initializer_list<std::tuple<const char*, std::string, void (*)(OpenedSong&)>>{
             {"a patch", padded(master, master.size() - 5),
              [](OpenedSong& opened) {
                  opened.state.mastervolume.step(-1);
                  opened.store.save_master();
              }},
             {"a growth", padded(settings, settings.size() + std::string_view("instrumentvol3=").size()),
              [](OpenedSong& opened) {
                  opened.state.instrument = drums;
                  opened.store.load_new();
                  opened.state.instrumentvol[drums] = Volume{0.25};
                  opened.store.save_new();
              }},
         }) {
        SCOPED_TRACE(what);
        MemoryFile file(text);
        OpenedSong opened(file);
        save(opened);
        // A write in place could stop at the sector's end and leave half of a value such as 0.95,
        // so the whole file has to be replaced instead.
        EXPECT_EQ(std::pair(file.replaced, file.patched), std::pair(1, 0));
        EXPECT_EQ(OpenedSong(file).song.grids, opened.song.grids);
    }
}

/// Opens the file and saves the drums' first note, and nothing after it.
void add_a_first_note_of_the_drums(rt::Storage& file) {
    OpenedSong opened(file);
    opened.state.instrument = drums;
    opened.store.load_new();
    opened.song.cycle_cell({1, 1});
    opened.store.save_new();
}

// What a write cut short leaves at the end of the file, where a kill or a full disk stopped it, is left out
// of it; a whole last line that a hand left without its end is kept. Either way a new section begins on a
// line of its own, and reads back.
TEST(SongFile, ThatEndsWithinALineTakesANewSectionOnALineOfItsOwn) {
    MemoryFile made;
    OpenedSong opened(made);
    opened.edit(0, 0);
    opened.state.instrument = eguitar;
    opened.store.load_new();
    opened.edit(2, 2);  // so that the song's settings are not the last section
    MemoryFile replaced(made.bytes);
    // Refusing patches forces a whole rewrite, which gives the text to expect when a broken end is
    // dropped. The part from [grid13] on is what a patch has to append.
    replaced.patches_refused = true;
    add_a_first_note_of_the_drums(replaced);
    const std::string added = replaced.bytes.substr(replaced.bytes.find("[grid13]"));
    ASSERT_THAT(notes_in(OpenedSong(replaced).song.grids[drums]), ElementsAre(Note{1, 25}));

    // A last line with neither '=' nor a comment is taken for a torn one and dropped, which means
    // replacing the file. cell_0_28 is already empty in the last grid, so keeping that line
    // changes no note.
    for (const auto& [end, kept] : std::initializer_list<std::pair<std::string, bool>>{
             {"cell_5_", false},
             {"[grid1", false},
             {"cell_0_28=", true},
             {"cell_0_28=0", true},
             {"; by hand", true},
         }) {
        SCOPED_TRACE(end);
        MemoryFile file(made.bytes + end);
        add_a_first_note_of_the_drums(file);
        EXPECT_EQ(file.bytes, kept ? fmt::format("{}{}\n{}", made.bytes, end, added) : replaced.bytes);
        EXPECT_EQ(std::pair(file.replaced, file.patched), kept ? std::pair(0, 1) : std::pair(1, 0));
        EXPECT_EQ(OpenedSong(file).song.grids, OpenedSong(replaced).song.grids);
    }
}

/// How many times a text holds another.
std::size_t occurrences(std::string_view text, std::string_view of) {
    std::size_t count = 0;
    for (std::size_t at = text.find(of); at != std::string_view::npos; at = text.find(of, at + 1)) ++count;
    return count;
}

/// The first `cut` bytes of a file that a piano's note made and the drums, each at its start and at 25 %,
/// then grew: they open, with every value that came whole before the cut, and take the next save.
void expect_cut_short_to_open(std::string_view grown, std::size_t cut) {
    SCOPED_TRACE(cut);
    MemoryFile cut_short(std::string(grown.substr(0, cut)));
    OpenedSong found(cut_short);
    ASSERT_THAT(found.failures, IsEmpty());
    EXPECT_THAT(notes_in(found.song.grids[piano]), ElementsAre(Note{0, 24}));
    // A cut before the header would make the length below wrap round, so the start is held to the
    // cut and the count is then 0.
    const std::size_t cells_at = std::min(cut, grown.find("[grid13]"));
    EXPECT_EQ(notes_in(found.song.grids[drums]).size(),
              occurrences(grown.substr(cells_at, cut - cells_at), "=1"));
    // Where a power loss cuts, no value is cut through.
    if (cut % rt::Storage::sector == 0) {
        // Elsewhere a cut may leave 0.2 of 0.25, which reads as 20; at a sector it is the whole
        // value or the default of 50.
        EXPECT_THAT(found.state.instrumentvol[drums].percent(), AnyOf(25, 50));
    }

    found.edit(5, 5);
    EXPECT_EQ(OpenedSong(cut_short).song.grids, found.song.grids);
}

// A power loss cuts a growth that did not reach the disk whole at a sector; a file system that keeps what it
// had of a sector may cut it anywhere.
TEST(SongFile, GrownAndCutShortOpensWithWhatCameBeforeTheCutAndTakesTheNextSave) {
    MemoryFile file;
    OpenedSong opened(file);
    opened.edit(0, 0);
    const std::size_t before = file.bytes.size();
    opened.state.instrument = drums;
    opened.store.load_new();
    opened.state.instrumentvol[drums] = Volume{0.25};
    InstrumentGrid::for_each_position(
        [&](int step, int row) { opened.song.current().at(step, row) = Cell::start; });
    opened.song.screen_scroll();
    opened.store.save_new();
    // The first save made the file. Had the second replaced it too, the text up to `before` need
    // not be the old file, and the cuts below would not stand for an interrupted growth.
    ASSERT_EQ(file.replaced, 1) << "the drums were not added at the end";

    for (std::size_t cut = before; cut < file.bytes.size(); ++cut) {
        // The first 64 cuts go byte by byte through the start of what was added; 509 is prime, so
        // the sparser ones fall at changing places within a line.
        if (cut < before + 64 || cut % 509 == 0 || cut % rt::Storage::sector == 0)
            expect_cut_short_to_open(file.bytes, cut);
    }
}

}  // namespace
}  // namespace zemblo
