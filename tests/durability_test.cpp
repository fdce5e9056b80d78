#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "runtime/disk_file.h"
#include "runtime/random.h"
#include "support/notes.h"
#include "support/opened_song.h"
#include "support/temp_folder.h"

namespace {

/// How many more system calls of a save may succeed before the disk is full. Negative for no limit.
int calls_left = -1;
/// Whether the folder refuses new files, as a read-only one does to all but root.
bool creating_refused = false;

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
}
// NOLINTEND(bugprone-reserved-identifier)

namespace zemblo {
namespace {

namespace fs = std::filesystem;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Failure = rt::IniStore::Failure;

class Durability : public ::testing::Test {
public:
    ~Durability() override {
        calls_left = -1;
        creating_refused = false;
    }

protected:
    std::vector<Note> stored(Instrument instrument) {
        return notes_in(OpenedSong(file).song.grids[instrument]);
    }

    TempFolder folder;
    fs::path path = folder / SongStore::file_name;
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

[[noreturn]] void save_until_killed(OpenedSong& opened, std::atomic<int>& saves_returned) {
    for (int n = 0; n < 1000; saves_returned = ++n) {
        change(opened, n);
        opened.store.save_new();
    }
    _exit(EXIT_FAILURE);  // the test has died, and left us behind
}

TEST_F(Durability, AWriterKilledAtAnyInstantLeavesEveryValueOldOrNew) {
    void* shared =
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    rt::SeededRandom random(1);

    for (int round = 0; round < 40; ++round) {
        fs::remove(path);
        auto& saves_returned = *new (shared) std::atomic<int>(0);
        OpenedSong before(file);
        OpenedSong after(file);

        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) save_until_killed(before, saves_returned);
        for (const int saves = random.below(10); saves_returned < saves;) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(random.below(3000)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        for (int n = 0; n < saves_returned; ++n) change(before, n);
        for (int n = 0; n <= saves_returned; ++n) change(after, n);
        const OpenedSong found(file);
        ASSERT_THAT(found.state.tempo, AnyOf(before.state.tempo, after.state.tempo));
        int strays = 0;
        for (const Instrument i : Instrument::all()) {
            InstrumentGrid::for_each_position([&](int step, int row) {
                const Cell cell = found.song.grids[i].at(step, row);
                strays +=
                    cell != before.song.grids[i].at(step, row) && cell != after.song.grids[i].at(step, row);
            });
        }
        ASSERT_EQ(strays, 0) << "after " << saves_returned << " saves";
    }
    munmap(shared, sizeof(std::atomic<int>));
}

TEST_F(Durability, AFailureAtAnyStepOfASaveLosesNothingAndIsToldOnce) {
    for (const Instrument edited : {piano, drums}) {  // a patch, and a replacement
        int step = 0;
        for (;; ++step) {
            SCOPED_TRACE(testing::Message() << "instrument " << edited << ", call " << step);
            fs::remove(path);
            OpenedSong opened(file);
            opened.edit(0, 0);
            opened.state.instrument = edited;
            opened.store.load_new();

            calls_left = step;
            opened.edit(1, 0);
            if (opened.failures.empty()) break;
            opened.edit(2, 0);
            calls_left = -1;

            ASSERT_THAT(opened.failures, SizeIs(1));
            EXPECT_EQ(opened.failures[0].file, path);
            EXPECT_EQ(opened.failures[0].reason, "No space left on device");
            EXPECT_EQ(stored(piano).at(0), (Note{0, 24}));
            EXPECT_FALSE(fs::exists(path.string() + ".tmp"));

            opened.store.load_slot();
            EXPECT_EQ(opened.song.grid.at(2, 0), Cell::start);
            opened.store.save_new();
            EXPECT_EQ(OpenedSong(file).song.grids, opened.song.grids);

            calls_left = 0;
            opened.edit(3, 0);
            calls_left = -1;
            EXPECT_THAT(opened.failures, SizeIs(2));
        }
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
    EXPECT_EQ(opened.failures[0].reason, "Permission denied to make a new file in " + folder.path().string());
}

TEST_F(Durability, ALeftoverTemporaryIsClearedAwayWhenTheFileIsOpened) {
    const fs::path temporary = path.string() + ".tmp";
    for (const bool stored_before : {true, false}) {
        if (stored_before) OpenedSong(file).edit(0, 0);
        write_file(temporary, "[grid11]\ncell_0_24=1\ncell_0_");
        EXPECT_THAT(stored(piano), SizeIs(stored_before ? 1 : 0));
        EXPECT_FALSE(fs::exists(temporary));
        fs::remove(path);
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

TEST_F(Durability, AReplacementKeepsALinkAndThePermissions) {
    const fs::path target = folder / "elsewhere.ini";
    const auto private_file = fs::perms::owner_read | fs::perms::owner_write;
    write_file(target, "");
    fs::permissions(target, private_file);
    fs::create_symlink(target, path);

    OpenedSong(file).edit(0, 0);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(fs::status(target).permissions(), private_file);
    EXPECT_THAT(stored(piano), SizeIs(1));
}

}  // namespace
}  // namespace zemblo
