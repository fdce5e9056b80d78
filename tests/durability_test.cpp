#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <thread>
#include <utility>

#include "runtime/disk_file.h"
#include "runtime/random.h"
#include "support/notes.h"
#include "support/opened_song.h"
#include "support/temp_folder.h"

namespace {

/// How many more system calls of a save may succeed before the disk is full. Negative for no limit. Its
/// syncs count too, on the thread that makes them.
std::atomic<int> calls_left = -1;
/// How many more bytes the disk has room for past the ends of its files. Negative for no limit.
std::atomic<long> room = -1;
/// Whether the folder refuses new files, as a read-only one does to all but root.
bool creating_refused = false;
/// Whether locks are refused, as on a file system that has none.
bool locking_refused = false;
/// Done once, just before the next lock on a file (not a folder) is tried.
std::function<void()> before_locking_a_file;
/// A folder that can be passed through but not listed, as one of mode 0711 is to all but its owner and root.
std::filesystem::path unlistable;
/// A file that refuses to be opened for writing, and why.
std::pair<std::filesystem::path, int> unwritable;

template <class Call>
auto unless_disk_is_full(Call call) -> decltype(call()) {
    if (calls_left == 0) {
        errno = ENOSPC;
        return -1;
    }
    if (calls_left > 0) --calls_left;
    return call();
}

}  // namespace

// The linker sends the store's calls here: see --wrap in CMakeLists.txt. The linker makes up these names,
// reserved as they are, so they cannot be others.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
int __real_open(const char* path, int flags, mode_t mode);
ssize_t __real_pwrite(int file, const void* bytes, size_t size, off_t offset);
int __real_fsync(int file);
int __real_fdatasync(int file);
int __real_rename(const char* from, const char* to);
int __real_flock(int file, int operation);

int __wrap_open(const char* path, int flags, mode_t mode) {
    if ((creating_refused && (flags & O_CREAT) != 0) || (path == unlistable && (flags & O_DIRECTORY) != 0)) {
        errno = EACCES;
        return -1;
    }
    if (path == unwritable.first && (flags & O_ACCMODE) != O_RDONLY) {
        errno = unwritable.second;
        return -1;
    }
    return unless_disk_is_full([=] { return __real_open(path, flags, mode); });
}
ssize_t __wrap_pwrite(int file, const void* bytes, size_t size, off_t offset) {
    // Short writes as well, so that a failure can fall in the middle of a section.
    size = std::min<size_t>(size, 32'768);
    const long left = room;
    // What overwrites the file needs no room.
    struct stat found {};
    const long overwritten =
        left < 0 || fstat(file, &found) != 0 ? 0 : std::max<long>(found.st_size - offset, 0);
    if (left >= 0) {
        if (overwritten + left == 0) {
            errno = ENOSPC;
            return -1;
        }
        size = std::min<size_t>(size, overwritten + left);
    }
    const ssize_t written = unless_disk_is_full([=] { return __real_pwrite(file, bytes, size, offset); });
    if (left >= 0 && written > overwritten) room -= written - overwritten;
    return written;
}
int __wrap_fsync(int file) {
    return unless_disk_is_full([=] { return __real_fsync(file); });
}
int __wrap_fdatasync(int file) {
    return unless_disk_is_full([=] { return __real_fdatasync(file); });
}
int __wrap_rename(const char* from, const char* to) {
    return unless_disk_is_full([=] { return __real_rename(from, to); });
}
int __wrap_flock(int file, int operation) {
    if (locking_refused) {
        errno = ENOLCK;
        return -1;
    }
    struct stat found {};
    if (before_locking_a_file && fstat(file, &found) == 0 && S_ISREG(found.st_mode))
        std::exchange(before_locking_a_file, {})();
    return __real_flock(file, operation);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace zemblo {
namespace {

namespace fs = std::filesystem;
using ::testing::AnyOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::Truly;
using Failure = rt::IniStore::Failure;

class Durability : public ::testing::Test {
public:
    ~Durability() override {
        calls_left = -1;
        room = -1;
        creating_refused = false;
        locking_refused = false;
        unlistable.clear();
        unwritable = {};
    }

protected:
    std::vector<Note> stored(Instrument instrument) {
        return notes_in(OpenedSong(file).song.grids[instrument]);
    }

    /// How a save after the first reaches the file.
    enum class Save { patch, growth, replacement };

    /// Goes where the next edit is saved so: to a section that the file holds, to one that it grows by, or
    /// to a bass whose volume was set before its first note, which a section that others follow must take.
    static void go_to(OpenedSong& opened, Save save) {
        opened.state.instrument = save == Save::patch ? piano : drums;
        opened.store.load_new();
        if (save != Save::replacement) return;
        opened.edit(1, 1);
        opened.state.instrument = 4;
        opened.store.load_new();
        opened.state.instrumentvol[4] = Volume{0.25};
    }

    /// A note of the piano and then one that replaces the file.
    static void save_a_replacement(OpenedSong& opened) {
        opened.edit(0, 0);
        go_to(opened, Save::replacement);
        opened.edit(1, 0);
    }

    /// Makes call `step` of a save fail, and sees what follows. False if the save has made fewer calls.
    bool fail_at_call(Save save, int step, bool claimed) {
        SCOPED_TRACE(testing::Message() << "save " << static_cast<int>(save) << ", call " << step
                                        << (claimed ? ", claimed" : ""));
        fs::remove(path);
        if (claimed) {
            EXPECT_EQ(file.claim(), std::nullopt);
        }
        OpenedSong opened(file);
        opened.edit(0, 0);
        go_to(opened, save);

        calls_left = step;
        opened.edit(1, 0);
        if (opened.failures.empty()) return false;
        opened.edit(2, 0);
        calls_left = -1;
        expect_told_once_and_file_kept(opened);
        expect_saved_later(opened);
        return true;
    }

    void expect_told_once_and_file_kept(const OpenedSong& opened) {
        EXPECT_THAT(opened.failures, SizeIs(1));
        EXPECT_EQ(opened.failures[0].file, path);
        EXPECT_EQ(opened.failures[0].reason, "No space left on device");
        EXPECT_EQ(stored(piano).at(0), (Note{0, 24}));
        EXPECT_FALSE(fs::exists(temporary));
    }

    void expect_saved_later(OpenedSong& opened) {
        opened.store.load_slot();
        EXPECT_EQ(opened.song.grid.at(2, 0), Cell::start);
        opened.store.save_new();
        EXPECT_EQ(OpenedSong(file).song.grids, opened.song.grids);

        calls_left = 0;
        opened.edit(3, 0);
        calls_left = -1;
        EXPECT_THAT(opened.failures, SizeIs(2));
    }

    /// A drums' first note on a file of the piano's, with only as much room as `room_for` its size leaves.
    /// Neither it nor the next save, which writes the file whole, changes the file; the one after, with room,
    /// saves all.
    void expect_no_room_to_change_the_file(long (*room_for)(std::size_t)) {
        fs::remove(path);
        ASSERT_EQ(file.claim(), std::nullopt);
        OpenedSong opened(file);
        opened.edit(0, 0);
        const std::string before = read_file(path);
        go_to(opened, Save::growth);

        room = room_for(before.size());
        opened.state.tempo = Tempo{0.95};  // a value patched in place by the same save
        for (const int column : {1, 2}) {
            opened.edit(column, 0);
            EXPECT_EQ(read_file(path), before) << column;
        }
        EXPECT_THAT(opened.failures, SizeIs(1));

        room = -1;
        opened.edit(3, 0);
        const OpenedSong saved(file);
        EXPECT_EQ(saved.song.grids, opened.song.grids);
        EXPECT_EQ(saved.state.tempo, opened.state.tempo);
    }

    /// Leaves what replacements cut short would leave, with a file before them or none.
    void expect_cleared_only_by_the_lock_holder(std::size_t notes) {
        const std::vector<fs::path> leftovers{temporary, path.string() + ".tmp2"};
        const auto there = [](const fs::path& leftover) { return fs::exists(leftover); };
        for (const fs::path& leftover : leftovers) write_file(leftover, "[grid11]\ncell_0_24=1\ncell_0_");

        EXPECT_THAT(stored(piano), SizeIs(notes));
        EXPECT_TRUE(std::ranges::all_of(leftovers, there)) << "a reader removed a replacement's file";
        file.clear_leftovers();
        EXPECT_TRUE(std::ranges::none_of(leftovers, there));
        EXPECT_THAT(stored(piano), SizeIs(notes));
    }

    /// Saves with something at the temporary's name.
    void expect_saves_past_the_temporary() {
        fs::remove(path);
        OpenedSong opened(file);
        save_a_replacement(opened);
        file.clear_leftovers();

        EXPECT_THAT(opened.failures, IsEmpty());
        EXPECT_THAT(stored(piano), ElementsAre(Note{0, 24}));
        EXPECT_THAT(stored(4), ElementsAre(Note{1, 24}));
        EXPECT_FALSE(fs::is_symlink(path));
        EXPECT_TRUE(fs::exists(fs::symlink_status(temporary))) << "what stood there is gone";
        fs::remove(temporary);
        EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder.path())), 1) << "a temporary is left";
    }

    TempFolder folder;
    fs::path path = folder / SongStore::file_name;
    fs::path temporary = path.string() + ".tmp";
    rt::DiskFile file{path};
};

/// Save number n fills an instrument with one value and sets the tempo. Every fourth goes to a new
/// instrument, so patches and replacements both come up.
void change(OpenedSong& opened, int n) {
    opened.state.instrument = 1 + n / 4;
    opened.state.tempo = Tempo{n % 2 == 0 ? 0.95 : 1};
    InstrumentGrid::for_each_position([&](int step, int row) {
        opened.song.current().at(step, row) = n % 2 == 0 ? Cell::start : Cell::hold;
    });
    opened.song.screen_scroll();
}

/// How many cells hold neither what they held before a save nor what they hold after it.
int strays(const OpenedSong& found, const OpenedSong& before, const OpenedSong& after) {
    int count = 0;
    for (const Instrument i : Instrument::all()) {
        InstrumentGrid::for_each_position([&](int step, int row) {
            const Cell cell = found.song.grids[i].at(step, row);
            count += cell != before.song.grids[i].at(step, row) && cell != after.song.grids[i].at(step, row);
        });
    }
    return count;
}

[[noreturn]] void save_until_killed(OpenedSong& opened, std::atomic<int>& saves_returned) {
    for (int n = 0; n < 1000; saves_returned = ++n) {
        change(opened, n);
        opened.store.save_new();
    }
    _exit(EXIT_FAILURE);  // the test has died, and left us behind
}

/// Starts a writer that saves one change after another, and kills it at a random instant. Returns how many of
/// its saves had returned.
int kill_a_writer(OpenedSong& opened, std::atomic<int>& saves_returned, rt::Random& random) {
    const pid_t writer = fork();
    if (writer < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (writer == 0) save_until_killed(opened, saves_returned);
    for (const int saves = random.below(10); saves_returned < saves;) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::microseconds(random.below(3000)));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    return saves_returned;
}

TEST_F(Durability, AWriterKilledAtAnyInstantLeavesEveryValueOldOrNew) {
    void* shared =
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    rt::SeededRandom random(1);

    for (int round = 0; round < 40; ++round) {
        fs::remove(path);
        OpenedSong before(file);
        OpenedSong after(file);
        const int saves = kill_a_writer(before, *new (shared) std::atomic<int>(0), random);

        for (int n = 0; n < saves; ++n) change(before, n);
        for (int n = 0; n <= saves; ++n) change(after, n);
        const OpenedSong found(file);
        ASSERT_THAT(found.state.tempo, AnyOf(before.state.tempo, after.state.tempo));
        ASSERT_EQ(strays(found, before, after), 0) << "after " << saves << " saves";
    }
    munmap(shared, sizeof(std::atomic<int>));
}

TEST_F(Durability, AFailureAtAnyStepOfASaveLosesNothingAndIsToldOnce) {
    for (const bool claimed : {false, true}) {
        for (const Save save : {Save::patch, Save::growth, Save::replacement}) {
            int step = 0;
            while (fail_at_call(save, step, claimed)) ++step;
            calls_left = -1;
            // A claimed file is open already.
            EXPECT_GE(step, claimed && save == Save::patch ? 2 : 3) << "the failures were not injected";
        }
    }
}

// A full disk, with room for none of a new instrument's lines, for some of them, or for what fills the file's
// last sector, in a save that patches a value too.
TEST_F(Durability, AGrowthThatRunsOutOfRoomLeavesTheFileAsItWasAndOnceThereIsRoomASaveHoldsAll) {
    for (const auto& [what, room_for] : std::initializer_list<std::pair<const char*, long (*)(std::size_t)>>{
             {"none", [](std::size_t /*size*/) { return 0L; }},
             {"a line and a bit", [](std::size_t /*size*/) { return 21L; }},
             {"the last sector",
              [](std::size_t size) {
                  return static_cast<long>(rt::Storage::sector - size % rt::Storage::sector);
              }},
         }) {
        SCOPED_TRACE(what);
        expect_no_room_to_change_the_file(room_for);
    }
}

TEST_F(Durability, AFolderThatRefusesANewFileIsNamedAsWhatRefused) {
    OpenedSong opened(file);
    opened.edit(0, 0);
    go_to(opened, Save::replacement);
    creating_refused = true;
    opened.edit(1, 0);
    ASSERT_THAT(opened.failures, SizeIs(1));
    EXPECT_EQ(opened.failures[0].reason,
              "cannot make a new file in " + folder.path().string() + ": Permission denied");
}

TEST_F(Durability, WhateverStandsAtTheTemporarysNameIsPassedOverAndLeftAlone) {
    const fs::path outside = folder.path().parent_path() / (folder.path().filename().string() + ".outside");
    write_file(outside, "[mine]\n");
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"a link to a file", [&] { fs::create_symlink(outside, temporary); }},
        {"a link to nothing", [&] { fs::create_symlink(folder / "nothing", temporary); }},
        {"a folder", [&] { fs::create_directory(temporary); }},
    };
    for (const auto& [what, put_in_the_way] : cases) {
        SCOPED_TRACE(what);
        put_in_the_way();
        expect_saves_past_the_temporary();
        EXPECT_TRUE(read_file(outside) == "[mine]\n") << "a save wrote through a link";
    }
    fs::remove(outside);
}

TEST_F(Durability, OnlyTheCopyThatHoldsTheLockClearsALeftoverTemporary) {
    OpenedSong(file).edit(0, 0);
    expect_cleared_only_by_the_lock_holder(1);
    fs::remove(path);
    expect_cleared_only_by_the_lock_holder(0);
}

TEST_F(Durability, ClearingSparesTheSongsThatTheFileLeadsToWhateverTheirName) {
    const fs::path songs = path.string() + ".tmp5";
    write_file(songs, "[grid11]\ncell_0_24=1\n");
    fs::create_symlink(songs.filename(), path);

    file.clear_leftovers();
    OpenedSong opened(file);
    opened.edit(1, 0);
    EXPECT_THAT(opened.failures, IsEmpty());
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_THAT(notes_in(OpenedSong(file).song.grids[piano]), ElementsAre(Note{0, 24}, Note{1, 24}));
}

TEST_F(Durability, EveryNameForATemporaryTakenIsToldWithTheFolder) {
    fs::create_directory(temporary);
    for (int number = 1; number < 1000; ++number)
        fs::create_directory(temporary.string() + std::to_string(number));
    OpenedSong opened(file);
    opened.edit(0, 0);
    ASSERT_THAT(opened.failures, SizeIs(1));
    EXPECT_EQ(opened.failures[0].reason,
              "cannot make a new file in " + folder.path().string() + ": File exists");
    fs::remove(temporary.string() + "999");
    opened.edit(1, 0);
    EXPECT_THAT(opened.failures, SizeIs(1));
    EXPECT_THAT(stored(piano), SizeIs(2));
}

/// The song files of data folders `a`, `b` and others, as users lay them out.
class SongFileClaim : public Durability {
protected:
    /// A data folder's song file, with the folder made.
    fs::path song_file_of(std::string_view name) {
        fs::create_directories(folder / name);
        return folder / name / SongStore::file_name;
    }

    /// A file elsewhere, with its folder made.
    fs::path songs(const fs::path& where, std::string_view text = "") {
        const fs::path made = folder.path() / where;
        fs::create_directories(made.parent_path());
        write_file(made, text);
        return fs::canonical(made);
    }

    fs::path a = song_file_of("a");
    fs::path b = song_file_of("b");
};

TEST_F(SongFileClaim, OnlyOneCopyRunsOnAFileWhateverNamesItAndTwoFilesNeverStandInEachOthersWay) {
    struct Setup {
        const char* what;
        std::function<std::optional<fs::path>()>
            lay_out;  ///< What the copy on `b` is refused for, if anything.
    };
    auto none = std::optional<fs::path>();
    const std::vector<Setup> setups{
        {"one data folder",
         [&] {
             b = a;
             return a.parent_path();
         }},
        {"a link to the other's file",
         [&] {
             write_file(a, "");
             fs::create_symlink(a, b);
             return fs::canonical(a);
         }},
        {"the other's link to this one's file",
         [&] {
             write_file(b, "");
             fs::create_symlink(b, a);
             return b;
         }},
        {"links both ways, to other files",
         [&] {
             fs::create_symlink(songs("b/a.ini"), a);
             fs::create_symlink(songs("a/b.ini"), b);
             return none;
         }},
        {"one folder elsewhere, with a file for each",
         [&] {
             fs::create_symlink(songs("s/a.ini"), a);
             fs::create_symlink(songs("s/b.ini"), b);
             return none;
         }},
        {"a hard link",
         [&] {
             write_file(a, "");
             fs::create_hard_link(a, b);
             return b;
         }},
        {"a chain of links",
         [&] {
             write_file(a, "");
             fs::create_symlink(a, folder / "c");
             fs::create_symlink(folder / "c", b);
             return fs::canonical(a);
         }},
        {"a link within its folder, and one to that",
         [&] {
             fs::create_symlink(songs("a/song_db.ini.tmp5"), a);
             fs::create_symlink(a, b);
             return fs::canonical(a);
         }},
        {"files in a folder that can be passed through but not listed",
         [&] {
             fs::create_symlink(songs("t/a.ini"), a);
             fs::create_symlink(songs("t/b.ini"), b);
             unlistable = fs::canonical(folder / "t");
             return none;
         }},
    };
    for (const Setup& setup : setups) {
        SCOPED_TRACE(setup.what);
        const std::optional<fs::path> refused_for = setup.lay_out();
        auto running = std::make_unique<rt::DiskFile>(a);
        ASSERT_EQ(running->claim(), std::nullopt);
        rt::DiskFile later(b);
        EXPECT_EQ(later.claim(), refused_for);

        running.reset();  // a refused claim has kept nothing in the way
        EXPECT_EQ(later.claim(), std::nullopt);

        unlistable.clear();
        for (const char* name : {"a", "b", "c", "s", "t"}) fs::remove_all(folder / name);
        a = song_file_of("a");
        b = song_file_of("b");
    }
}

TEST_F(SongFileClaim, GoesWithTheFileThatAReplacementPutsInItsPlace) {
    write_file(a, "");
    fs::create_symlink(a, b);
    rt::DiskFile running(a);
    ASSERT_EQ(running.claim(), std::nullopt);
    OpenedSong opened(running);

    // The later copy has opened the file, and the running one replaces it before the lock is tried.
    before_locking_a_file = [&] { save_a_replacement(opened); };
    EXPECT_EQ(rt::DiskFile(b).claim(), fs::canonical(a));
    EXPECT_FALSE(before_locking_a_file) << "nothing was replaced";
    EXPECT_THAT(opened.failures, IsEmpty());
}

TEST_F(SongFileClaim, ReadsAndWritesOnlyTheFileClaimedWhereverTheNameLeadsLater) {
    fs::create_symlink(folder / "b" / SongStore::file_name, a);
    rt::DiskFile broken(a);
    ASSERT_EQ(broken.claim(), std::nullopt);
    const fs::path appeared = songs("b/song_db.ini", "[grid11]\ncell_0_24=1\n");
    OpenedSong opened(broken);
    ASSERT_THAT(opened.failures, SizeIs(1));
    EXPECT_EQ(opened.failures[0].kind, Failure::Kind::read);
    opened.edit(0, 0);
    EXPECT_EQ(read_file(appeared), "[grid11]\ncell_0_24=1\n");
}

TEST_F(SongFileClaim, AFileThatRefusesWritingIsReadAndEachSaveSaysWhy) {
    {
        rt::DiskFile unclaimed(a);
        OpenedSong(unclaimed).edit(0, 0);  // and with it every section that a later edit patches
    }
    for (const int refusal : {EACCES, EROFS, EPERM}) {  // its mode, its file system, or made immutable
        SCOPED_TRACE(refusal);
        unwritable = {a, refusal};
        rt::DiskFile claimed(a);
        ASSERT_EQ(claimed.claim(), std::nullopt);
        OpenedSong opened(claimed);
        EXPECT_THAT(notes_in(opened.song.grids[piano]), ElementsAre(Note{0, 24}));
        opened.edit(1, 0);
        ASSERT_THAT(opened.failures, SizeIs(1));
        EXPECT_EQ(opened.failures[0].reason, std::generic_category().message(refusal));
    }
}

TEST_F(SongFileClaim, WithoutLocksOnlyAPlainFolderRuns) {
    locking_refused = true;
    write_file(a, "");
    EXPECT_EQ(rt::DiskFile(a).claim(), std::nullopt);
    fs::create_symlink(a, b);
    try {
        rt::DiskFile(b).claim();
        ADD_FAILURE() << "ran unlocked";
    } catch (const std::system_error& error) {
        EXPECT_THAT(error.what(), HasSubstr(fmt::format("cannot lock {}, which {} leads to",
                                                        fs::canonical(a).string(), b.string())));
    }
}

TEST_F(SongFileClaim, ClearsWhatReplacementsLeftBesideTheFileClaimedButNothingElse) {
    const fs::path target = songs("s/a.ini", "[grid11]\ncell_0_24=1\n");
    fs::create_symlink(target, a);
    const fs::path outside = songs("outside.ini", "[mine]\n");
    const fs::path cut_short = target.string() + ".tmp";
    const std::vector<fs::path> kept{target.string() + ".tmp3", target.parent_path() / "song_db.ini.tmp",
                                     target.string() + ".tmp7"};
    write_file(cut_short, "[grid11]\ncell_0_");
    fs::create_symlink(outside, kept[0]);
    write_file(kept[1], "someone else's");
    fs::create_symlink(target, kept[2]);

    rt::DiskFile unclaimed(a);
    unclaimed.clear_leftovers();
    EXPECT_TRUE(fs::exists(cut_short)) << "cleared without a claim";
    rt::DiskFile claimed(a);
    ASSERT_EQ(claimed.claim(), std::nullopt);
    claimed.clear_leftovers();
    EXPECT_FALSE(fs::exists(cut_short));
    EXPECT_THAT(kept,
                Each(Truly([](const fs::path& other) { return fs::exists(fs::symlink_status(other)); })));
    EXPECT_EQ(read_file(outside), "[mine]\n");
    EXPECT_THAT(notes_in(OpenedSong(claimed).song.grids[piano]), ElementsAre(Note{0, 24}));
}

TEST_F(Durability, AFileThatCannotBeReadIsNeverWrittenOver) {
    write_file(path, "[precious]\n");
    calls_left = 0;
    OpenedSong opened(file);
    calls_left = -1;

    opened.edit(0, 0);
    opened.store.load_new();
    EXPECT_THAT(notes_in(opened.song.grid), ElementsAre(Note{0, 0}));
    EXPECT_EQ(read_file(path), "[precious]\n");
    ASSERT_THAT(opened.failures, SizeIs(1));
    EXPECT_EQ(opened.failures[0].kind, Failure::Kind::read);
}

TEST_F(Durability, AFolderOrABrokenLinkInTheFilesPlaceCountsAsUnreadable) {
    fs::create_directory(path);
    EXPECT_THAT(OpenedSong(file).failures, SizeIs(1));
    fs::remove(path);
    fs::create_symlink(folder / "unmounted/songs.ini", path);
    EXPECT_THAT(OpenedSong(file).failures, SizeIs(1));
}

TEST_F(Durability, AFileDeletedMeanwhileComesBackWhole) {
    OpenedSong opened(file);
    opened.edit(0, 0);
    fs::remove(path);
    opened.edit(1, 0);
    EXPECT_THAT(stored(piano), ElementsAre(Note{0, 24}, Note{1, 24}));
    EXPECT_THAT(opened.failures, IsEmpty());
}

TEST_F(Durability, AReplacementKeepsALinkAndThePermissionsAndTouchesNothingElseBesideTheTarget) {
    const fs::path target = folder / "elsewhere/songs.ini";
    const fs::path beside = target.string() + ".tmp";
    const auto private_file = fs::perms::owner_read | fs::perms::owner_write;
    write_file(target, "");
    write_file(beside, "not ours");
    fs::permissions(target, private_file);
    fs::create_symlink(target, path);

    file.clear_leftovers();
    OpenedSong(file).edit(0, 0);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(fs::status(target).permissions(), private_file);
    EXPECT_THAT(stored(piano), SizeIs(1));
    EXPECT_EQ(read_file(beside), "not ours");
}

}  // namespace
}  // namespace zemblo
