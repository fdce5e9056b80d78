#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <thread>

#include "runtime/disk_file.h"
#include "runtime/file_lock.h"
#include "runtime/random.h"
#include "support/notes.h"
#include "support/opened_song.h"
#include "support/temp_folder.h"

namespace {

/// How many more system calls of a save may succeed before the disk is full. Negative for no limit.
int calls_left = -1;
/// Whether the folder refuses new files, as a read-only one does to all but root.
bool creating_refused = false;
/// Whether locks are refused, as on a file system that has none.
bool locking_refused = false;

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
    if (creating_refused && (flags & O_CREAT) != 0) {
        errno = EACCES;
        return -1;
    }
    return unless_disk_is_full([=] { return __real_open(path, flags, mode); });
}
ssize_t __wrap_pwrite(int file, const void* bytes, size_t size, off_t offset) {
    // Short writes as well, so that a failure can fall in the middle of a section.
    return unless_disk_is_full(
        [=] { return __real_pwrite(file, bytes, std::min<size_t>(size, 32'768), offset); });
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
    return __real_flock(file, operation);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace zemblo {
namespace {

namespace fs = std::filesystem;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Optional;
using ::testing::SizeIs;
using Failure = rt::IniStore::Failure;

class Durability : public ::testing::Test {
public:
    ~Durability() override {
        calls_left = -1;
        creating_refused = false;
        locking_refused = false;
    }

protected:
    std::vector<Note> stored(Instrument instrument) {
        return notes_in(OpenedSong(file).song.grids[instrument]);
    }

    /// A note of the piano and then one of the drums, each in a new section, which no patch can make.
    static void save_two_sections(OpenedSong& opened) {
        opened.edit(0, 0);
        opened.state.instrument = drums;
        opened.store.load_new();
        opened.edit(1, 0);
    }

    /// Makes call `step` of a save fail, and sees what follows. False if the save has made fewer calls.
    bool fail_at_call(Instrument edited, int step) {
        SCOPED_TRACE(testing::Message() << "instrument " << edited << ", call " << step);
        fs::remove(path);
        OpenedSong opened(file);
        opened.edit(0, 0);
        opened.state.instrument = edited;
        opened.store.load_new();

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
        save_two_sections(opened);
        file.clear_leftovers();

        EXPECT_THAT(opened.failures, IsEmpty());
        EXPECT_THAT(stored(piano), ElementsAre(Note{0, 24}));
        EXPECT_THAT(stored(drums), ElementsAre(Note{1, 24}));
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
    for (const Instrument edited : {piano, drums}) {  // a patch, and a replacement
        int step = 0;
        while (fail_at_call(edited, step)) ++step;
        calls_left = -1;
        EXPECT_GE(step, 3) << "the failures were not injected";
    }
}

TEST_F(Durability, AFolderThatRefusesANewFileIsNamedAsWhatRefused) {
    OpenedSong opened(file);
    opened.edit(0, 0);
    creating_refused = true;
    opened.state.instrument = drums;
    opened.store.load_new();
    opened.edit(1, 0);  // a new section, which no patch can make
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

/// Song files as two data folders name them, where the second's is a link to the first's.
class SongFileLock : public Durability {
protected:
    SongFileLock() {
        write_file(path, "");
        fs::create_directory(folder / "other");
        fs::create_symlink(path, linked);
    }

    fs::path linked = folder / "other" / SongStore::file_name;
};

TEST_F(SongFileLock, OneCopyRunsOnAFileWhicheverPathReachesIt) {
    const fs::path holder = fs::canonical(folder.path());
    for (const auto& [first, second, held] :
         {std::tuple{path, linked, holder}, std::tuple{linked, path, folder.path()},
          std::tuple{linked, linked, folder / "other"}, std::tuple{path, path, folder.path()}}) {
        SCOPED_TRACE(first.string() + " then " + second.string());
        const rt::FileLock running(first);
        EXPECT_EQ(running.taken_elsewhere(), std::nullopt);
        EXPECT_THAT(rt::FileLock(second).taken_elsewhere(), Optional(held));
    }
}

TEST_F(SongFileLock, ALinkWithinTheFolderIsOneClaim) {
    const fs::path songs = path.string() + ".tmp5";
    fs::remove(linked);
    fs::rename(path, songs);
    fs::create_symlink(songs.filename(), path);
    EXPECT_EQ(rt::FileLock(path).taken_elsewhere(), std::nullopt);
}

TEST_F(SongFileLock, WithoutLocksOnlyAPlainFolderRuns) {
    locking_refused = true;
    EXPECT_EQ(rt::FileLock(path).taken_elsewhere(), std::nullopt);
    try {
        const rt::FileLock running(linked);
        ADD_FAILURE() << "ran unlocked";
    } catch (const std::system_error& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr(fmt::format("cannot lock {}, which holds the file that {} leads to",
                                          fs::canonical(folder.path()).string(), linked.string())));
    }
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
