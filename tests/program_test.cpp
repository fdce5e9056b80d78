#include "support/program.h"

#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <complex>
#include <csignal>
#include <cstring>
#include <numbers>
#include <span>
#include <thread>

#include "composer/look.h"
#include "composer/tutorial_screen.h"
#include "headless/memory_file.h"
#include "host/painter.h"
#include "runtime/descriptor.h"
#include "runtime/disk_file.h"
#include "support/notes.h"
#include "support/onsets.h"
#include "support/opened_song.h"
#include "support/sample_settings.h"

namespace zemblo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class RealProgram : public ::testing::Test, protected Program {
protected:
    /// Leaves a save's temporary there, and sees a start remove it and nothing else.
    void expect_a_start_to_clear_what_a_save_left(const fs::path& stale) {
        const std::string songs = read_file(song_file());
        write_file(stale, "[grid11]\ncell_0_24=1\ncell_0_");
        start();
        ASSERT_TRUE(drew_a_frame()) << process->output();
        EXPECT_FALSE(fs::exists(stale)) << stale << " left at the start";
        EXPECT_EQ(process->stop(SIGTERM), 0) << process->output();
        EXPECT_EQ(read_file(song_file()), songs);
    }

    /// Starts another copy with this data home, beside the one that runs, and sees it refused.
    void expect_a_second_copy_refused(const fs::path& data_home) {
        Process second(folder.path(), {executable},
                       {"XDG_DATA_HOME=" + data_home.string(), "SDL_VIDEODRIVER=dummy"});
        EXPECT_GT(second.wait(), 0);
        EXPECT_THAT(second.output(), HasSubstr("already running"));
    }

    void expect_refusal(const std::string& message) {
        EXPECT_GT(process->wait(), 0);
        EXPECT_THAT(process->output(), HasSubstr(message));
    }
};

TEST_F(RealProgram, ExplainsItsOptions) {
    EXPECT_EQ(start({}, {"--help"}).wait(), 0);
    EXPECT_THAT(process->output(), HasSubstr("--fullscreen"));
    for (const char* bad : {"--loud", "--size=big", "--size=800", "--size=0x0", "--size=-800x600",
                            "--size=800x600x2", "--size=99999x600"}) {
        start({}, {bad});
        expect_refusal("Usage:");
    }
}

TEST_F(RealProgram, SaysHowToRunWithNoDisplay) {
    start({"SDL_VIDEODRIVER="});
    expect_refusal("SDL_VIDEODRIVER=dummy");
}

TEST_F(RealProgram, NamesAMissingAsset) {
    fs::copy(executable, folder / "copy");
    executable = folder / "copy";
    write_file(folder / "assets/checksums", read_file(ZEMBLO_ASSETS_DIR "/checksums"));
    start();
    expect_refusal("assets/fonts/Manrope-Bold.ttf");
}

TEST_F(RealProgram, EndsCleanlyOnASignal) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        start({}, {"--size", "800x600"});
        ASSERT_TRUE(drew_a_frame()) << process->output();
        EXPECT_EQ(process->stop(signal), 0) << process->output();
    }
}

TEST_F(RealProgram, KeepsSongsUnderHomeWhenTheDataSettingIsEmptyOrRelative) {
    const fs::path home = folder / "home";
    for (const char* setting : {"XDG_DATA_HOME=", "XDG_DATA_HOME=relative"}) {
        start({setting, "HOME=" + home.string()});
        ASSERT_TRUE(drew_a_frame()) << setting << process->output();
        EXPECT_EQ(process->stop(SIGTERM), 0) << process->output();
        EXPECT_TRUE(fs::is_directory(home / ".local/share/zemblo")) << setting;
        EXPECT_FALSE(fs::exists(folder / "relative")) << setting;
        fs::remove_all(home);
    }
}

TEST_F(RealProgram, SaysWhatIsWrongWithHome) {
    for (const auto& [setting, message] : std::initializer_list<std::pair<const char*, const char*>>{
             {"XDG_DATA_HOME=", "HOME is not set"},
             {"HOME=", "HOME is empty"},
             {"HOME=home", "HOME is \"home\", which is not an absolute path"},
         }) {
        start({"XDG_DATA_HOME=", setting});
        expect_refusal(fmt::format("zemblo: there is no folder to keep songs in: {}\n", message));
    }
}

TEST_F(RealProgram, MakesItsFoldersForTheUserAloneAndLeavesAnotherModeAlone) {
    const fs::path made = folder / "made/data";
    const fs::path shared = folder / "shared";
    fs::create_directories(shared / "zemblo");
    fs::permissions(shared / "zemblo", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    for (const fs::path& base : {made, shared}) {
        start({"XDG_DATA_HOME=" + base.string()});
        ASSERT_TRUE(drew_a_frame()) << process->output();
        EXPECT_EQ(process->stop(SIGTERM), 0) << process->output();
    }
    for (const fs::path& new_folder : {folder / "made", made, made / "zemblo"})
        EXPECT_EQ(fs::status(new_folder).permissions(), fs::perms::owner_all) << new_folder;
    EXPECT_EQ(fs::status(shared / "zemblo").permissions(),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

TEST_F(RealProgram, LetsOnlyOneCopyUseASongFile) {
    start();
    ASSERT_TRUE(drew_a_frame());
    expect_a_second_copy_refused(folder.path());
    EXPECT_TRUE(fs::is_empty(song_file().parent_path()));
    EXPECT_TRUE(process->running());
}

/// Two data folders, where the second's song file is a link to the first's.
class ALinkedSongFile : public RealProgram {
protected:
    ALinkedSongFile() {
        write_file(song_file(), past_the_tutorial);
        fs::create_directories(other / "zemblo");
        fs::create_symlink(song_file(), other / "zemblo" / SongStore::file_name);
    }

    /// Starts a copy on each, and sees the later one refused before it touches anything.
    void expect_only_the_first_to_run(const fs::path& first, const fs::path& second) {
        SCOPED_TRACE(second);
        start({"XDG_DATA_HOME=" + first.string()});
        ASSERT_TRUE(drew_a_frame()) << process->output();
        const fs::path left_over = second / "zemblo/song_db.ini.tmp";
        write_file(left_over, "[grid11]\ncell_0_");

        expect_a_second_copy_refused(second);
        EXPECT_TRUE(fs::exists(left_over)) << "the second copy cleared a temporary";
        EXPECT_EQ(read_file(song_file()), past_the_tutorial);
        EXPECT_EQ(process->stop(SIGTERM), 0) << process->output();
        fs::remove(left_over);
    }

    fs::path other = folder / "other";
};

TEST_F(ALinkedSongFile, IsUsedByOneCopyWhicheverFolderNamesIt) {
    expect_only_the_first_to_run(folder.path(), other);
    expect_only_the_first_to_run(other, folder.path());
}

TEST_F(RealProgram, RunsOnWhenThereIsNoSoundDeviceOrItGoesAway) {
    // With the disk driver, a full disk is a device that has been unplugged, and an unread pipe a wedged one.
    mkfifo((folder / "pipe").c_str(), 0600);
    const rt::Descriptor unread(folder / "pipe", O_RDWR);
    for (const char* setting :
         {"SDL_AUDIODRIVER=none", "SDL_DISKAUDIOFILE=/dev/full", "SDL_DISKAUDIOFILE=pipe"}) {
        write_file(song_file(), past_the_tutorial);
        start({setting});
        EXPECT_TRUE(eventually([&] { return process->output().find("in silence") != std::string::npos; }))
            << setting;
        EXPECT_TRUE(drew_a_frame());
        EXPECT_EQ(process->stop(SIGTERM), 0) << process->output();
    }
}

TEST_F(RealProgram, ClearsAwayWhatASaveCutShortLeftBehindButNotTheSongs) {
    const fs::path beside = song_file().string() + ".tmp";
    write_file(song_file(), past_the_tutorial);
    expect_a_start_to_clear_what_a_save_left(beside);

    const fs::path songs_by_that_name = song_file().string() + ".tmp5";
    fs::rename(song_file(), songs_by_that_name);
    fs::create_symlink(songs_by_that_name.filename(), song_file());
    expect_a_start_to_clear_what_a_save_left(beside);

    // A save replaces the file that the link leads to, out of the data folder, and leaves a temporary by it.
    const fs::path elsewhere = folder / "elsewhere/a.ini";
    fs::create_directories(elsewhere.parent_path());
    fs::rename(songs_by_that_name, elsewhere);
    fs::remove(song_file());
    fs::create_symlink(elsewhere, song_file());
    expect_a_start_to_clear_what_a_save_left(elsewhere.string() + ".tmp");
}

/// Which of the twelve notes above middle C is the strongest.
PitchClass strongest_note(std::span<const float> audio) {
    const auto strength = [&](PitchClass note) {
        const double radians = 2 * std::numbers::pi * 261.63 * notes[note].pitch / rt::sample_rate;
        std::complex<double> sum;
        for (int i = 0; i < std::ssize(audio); ++i) sum += std::polar(1.0, radians * i) * double{audio[i]};
        return std::abs(sum);
    };
    return std::ranges::max(PitchClass::all(), {}, strength);
}

class OnADisplay : public RealProgram {
protected:
    explicit OnADisplay(rt::Size screen = {1366, 768}) : display(screen) {}

    void tap_a_tune() {
        display.click(std::vector<rt::Point>(TutorialScreen::course_pages, {1366, 700}));
        display.click({HeadlessApp::cell_centre(0, 11), HeadlessApp::cell_centre(2, 7),
                       HeadlessApp::cell_centre(4, 4), HeadlessApp::cell_centre(6, 0)});
    }

    std::vector<Note> stored_notes() { return stored_notes_of(std::array{piano}).front(); }

    std::vector<std::vector<Note>> stored_notes_of(std::span<const Instrument> instruments) {
        rt::DiskFile file(song_file());
        const OpenedSong opened(file);
        std::vector<std::vector<Note>> all;
        all.reserve(instruments.size());
        for (const Instrument instrument : instruments)
            all.push_back(notes_in(opened.song.grids[instrument]));
        return all;
    }

    /// Once the song file holds what was tapped on those instruments, a kill keeps it all, and the loop that
    /// played meanwhile, a beat every other step, has kept to its steps.
    void expect_kept_by_a_kill_and_the_loop_on_its_steps(std::span<const Instrument> instruments,
                                                         const std::vector<Note>& tapped, Tempo tempo) {
        const std::vector<std::vector<Note>> expected(instruments.size(), tapped);
        ASSERT_TRUE(eventually([&] { return stored_notes_of(instruments) == expected; }))
            << testing::PrintToString(stored_notes_of(instruments)) << process->output();
        EXPECT_EQ(process->stop(SIGKILL), -SIGKILL);
        EXPECT_EQ(stored_notes_of(instruments), expected);

        const std::vector<std::ptrdiff_t> starts = onsets(captured_audio());
        ASSERT_GE(starts.size(), 6) << "the loop did not play";
        EXPECT_LE(worst_onset_error(starts, 2 * samples_per_step(tempo)), 1);
    }

    std::vector<std::string_view> play_and_listen() {
        display.click({layout::tool_position(layout::play_all)});
        std::vector<float> audio;
        std::vector<std::ptrdiff_t> starts;
        constexpr std::ptrdiff_t heard_for = 3500;
        EXPECT_TRUE(eventually([&] {
            audio = captured_audio();
            starts = onsets(audio);
            return starts.size() >= 4 && std::ssize(audio) > starts.back() + heard_for;
        }));
        std::vector<std::string_view> tune;
        tune.reserve(starts.size());
        for (const auto start : starts)
            tune.push_back(notes[strongest_note(std::span(audio).subspan(start, heard_for))].name);
        return tune;
    }

    VirtualDisplay display;
};

TEST_F(OnADisplay, AHangUpDuringAClearOfASongLetsTheClearFinish) {
    MemoryFile full(past_the_tutorial);
    OpenedSong opened(full);
    for (const Instrument instrument : Instrument::all()) {
        for (int step = 0; step < grid_width; ++step)
            opened.song.grids[instrument].at(step, 24) = Cell::start;
    }
    opened.song.screen_scroll();  // the window shows what the grids now hold, as after a load
    opened.save_slot();
    write_file(song_file(), full.bytes);

    display.show(*this);
    // A slow build is late to its first frame; once a tap has reached the file, the program is listening.
    display.click({HeadlessApp::cell_centre(0, 0)});
    ASSERT_TRUE(eventually([&] {
        const std::vector<Note> notes = stored_notes();
        return !notes.empty() && notes.front() == Note{.step = 0, .row = 24, .cell = Cell::hold};
    }));
    display.click(places_of({"btn_inst", "btn_instscreen_clear", "btn_clear_song", "btn_clearconfirm_yes"}),
                  true);
    EXPECT_EQ(process->stop(SIGHUP), 0) << process->output();
    rt::DiskFile file(song_file());
    const OpenedSong cleared(file);
    for (const Instrument instrument : Instrument::all())
        EXPECT_THAT(notes_in(cleared.song.grids[instrument]), IsEmpty()) << instrument;
}

/// A song file that cannot be read, for the reason given.
struct Unreadable final : rt::Storage {
    Unreadable(std::filesystem::path where, std::errc why) : path(std::move(where)), reason(why) {}

    std::string name() const override { return path.string(); }
    std::string read() override { throw std::system_error(std::make_error_code(reason)); }
    bool patch(std::span<const Patch> /*patches*/, std::size_t /*size*/) override { return false; }
    void replace(std::span<const std::string_view> /*pieces*/) override {}
    void stage(std::span<const std::string_view> /*pieces*/) override {}
    void commit() override {}
    void discard() override {}
    void sync() override {}

    std::filesystem::path path;
    std::errc reason;
};

/// Where a new user taps who is told that the song file cannot be read, for this reason, and then goes
/// through the tutorial to tap a note.
std::vector<rt::Point> taps_past_a_file_unread(const fs::path& song_file, std::errc reason) {
    Unreadable unreadable(song_file, reason);
    DiscardedSound sound;
    RecordingClients clients;
    HeadlessApp told(unreadable, sound, clients, {.settings = quiet_settings()});
    std::vector<rt::Point> taps(1 + TutorialScreen::course_pages, {1366, 700});
    taps.front() = told.texts().back().centre;
    taps.push_back(HeadlessApp::cell_centre(0, 11));
    return taps;
}

TEST_F(OnADisplay, ASignalThatEndsItWithChangesUnsavedSaysWhatIsLost) {
    fs::create_directories(song_file());
    display.show(*this);
    display.click(taps_past_a_file_unread(song_file(), std::errc::is_a_directory));
    EXPECT_EQ(process->stop(SIGTERM), 1);
    EXPECT_THAT(process->output(),
                HasSubstr(fmt::format(
                    "zemblo: not saved: song 1 (Piano), the master settings, in {}: Is a directory\n",
                    song_file().string())));
    EXPECT_TRUE(fs::is_empty(song_file()));
}

TEST_F(OnADisplay, KeepsOutOfAFileThatAppearsWhereItsLinkLedNowhereWhenItClaimedIt) {
    // Held between its claim and its read, it finds the file there, made and claimed by a copy on the other
    // data folder, which its own song file is a link into.
    const fs::path theirs = folder / "b/zemblo" / SongStore::file_name;
    fs::create_directories(song_file().parent_path());
    fs::create_symlink(theirs, song_file());
    const std::string hold = folder / "hold";
    Words settings = display.settings();
    settings.insert(settings.end(), {"LD_PRELOAD=" ZEMBLO_HOLD_WINDOW, "ZEMBLO_HOLD=" + hold});
    start(settings);
    ASSERT_TRUE(eventually([&] { return fs::exists(hold + ".held"); })) << process->output();

    write_file(theirs, past_the_tutorial);
    rt::DiskFile second(theirs);
    ASSERT_EQ(second.claim(), std::nullopt);
    write_file(hold, "");
    ASSERT_TRUE(eventually([&] { return fs::exists(hold + ".shown"); })) << process->output();
    const std::errc nothing_there = std::errc::no_such_file_or_directory;
    display.click(taps_past_a_file_unread(song_file(), nothing_there));
    EXPECT_EQ(process->stop(SIGTERM), 1);
    EXPECT_THAT(process->output(),
                HasSubstr(fmt::format("zemblo: not saved: song 1 (Piano), the master settings, in {}: {}\n",
                                      song_file().string(), std::make_error_code(nothing_there).message())));
    EXPECT_EQ(read_file(theirs), past_the_tutorial);
}

/// A second copy started on the display while the first runs out of sight, and so showing its box.
class ASecondCopy : public OnADisplay {
protected:
    /// Starts it on a data home, does what is asked while its box is up, and then ends it.
    void expect_ended_with_its_box(
        int signal, int status, const fs::path& data_home,
        const std::function<void()>& while_it_shows = [] {}) {
        SCOPED_TRACE(strsignal(signal));
        Words settings = display.settings();
        settings.push_back("XDG_DATA_HOME=" + data_home.string());
        Process second(folder.path(), {executable}, settings);
        ASSERT_TRUE(eventually([&] { return display.shows("Zemblo"); })) << second.output();

        while_it_shows();
        EXPECT_EQ(second.stop(signal), status) << second.output();
        EXPECT_TRUE(eventually([&] { return second.all_gone() && !display.shows("Zemblo"); }));
    }
};

TEST_F(ASecondCopy, EndsAtOnceOnASignalAndItsBoxGoesWithIt) {
    write_file(song_file(), past_the_tutorial);
    start();
    ASSERT_TRUE(drew_a_frame());
    expect_ended_with_its_box(SIGTERM, 1, folder.path());
    expect_ended_with_its_box(SIGKILL, -SIGKILL, folder.path());
    EXPECT_EQ(read_file(song_file()), past_the_tutorial);
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(song_file().parent_path())), 1);
    EXPECT_TRUE(process->running());
}

TEST_F(ASecondCopy, HoldsNothingWhileItsBoxIsUpAfterTheFirstHasEnded) {
    // Refused for the data folder, and for the file that its own data folder's link leads to.
    const fs::path other = folder / "other";
    fs::create_directories(other / "zemblo");
    fs::create_symlink(song_file(), other / "zemblo" / SongStore::file_name);
    write_file(song_file(), past_the_tutorial);
    for (const fs::path& data_home : {folder.path(), other}) {
        SCOPED_TRACE(data_home);
        start();
        ASSERT_TRUE(drew_a_frame()) << process->output();
        expect_ended_with_its_box(SIGTERM, 1, data_home, [&] {
            EXPECT_EQ(process->stop(SIGTERM), 0) << process->output();
            EXPECT_EQ(rt::DiskFile(data_home / "zemblo" / SongStore::file_name).claim(), std::nullopt);
        });
    }
}

TEST_F(OnADisplay, SaysInABoxThatThereIsNoFolderToKeepSongsIn) {
    write_file(song_file().parent_path(), "");
    start(display.settings());
    ASSERT_TRUE(eventually([&] { return display.shows("Zemblo"); })) << process->output();
    display.press_return("Zemblo");
    EXPECT_EQ(process->wait(), 1);
    EXPECT_THAT(process->output(),
                HasSubstr(fmt::format("zemblo: there is no folder to keep songs in: {}: Not a directory\n",
                                      song_file().parent_path().string())));
}

TEST_F(OnADisplay, ASignalWithinThePressOfNextStillStoresThatTheTutorialWasSeen) {
    MemoryFile none("");
    DiscardedSound sound;
    RecordingClients clients;
    const HeadlessApp app(none, sound, clients, {.settings = quiet_settings()});
    const rt::Rect next = app.find("btn_tut_next")->touch_area();
    Painter tutorial(ZEMBLO_ASSETS_DIR, look::night);
    tutorial.paint(app.display_list());

    display.show(*this);
    // Before then, a click might meet the composer, which hands a new user over to the tutorial.
    ASSERT_TRUE(eventually([&] { return display.shows(tutorial.image(), next); }));
    // Sent while the program is held, the click and the signal reach it together. It takes the press, which
    // came first, and so it ends with the press's delay still to run, however loaded the machine.
    process->while_held([&] {
        display.click({next.centre()});
        process->send(SIGTERM);
    });
    EXPECT_EQ(process->wait(), 0) << process->output();
    EXPECT_EQ(read_file(song_file()), "[master]\nmastervolume=1.00\nfirstload=0\n");
}

TEST_F(OnADisplay, ANewUserTapsATuneHearsItAndFindsItAgainAfterACrash) {
    display.show(*this);
    tap_a_tune();
    EXPECT_THAT(play_and_listen(), ElementsAre("C", "E", "G", "B"));

    EXPECT_EQ(process->stop(SIGKILL), -SIGKILL);
    EXPECT_THAT(stored_notes(), ElementsAre(Note{0, 35}, Note{2, 31}, Note{4, 28}, Note{6, 24}));

    display.show(*this);
    EXPECT_THAT(play_and_listen(), ElementsAre("C", "E", "G", "B"));
    EXPECT_EQ(process->stop(SIGTERM), 0) << process->output();
}

// A disk whose every sync to the device takes 150 ms, as a busy or a network one may. Taps come quicker and
// slower than that while a loop plays; each is in the file before it shows, whatever the syncs are doing.
TEST_F(OnADisplay, TapsOnASlowDiskKeepTheLoopOnItsStepsAndOutliveAKill) {
    const Tempo tempo{0.85};
    MemoryFile loop(metronome_song(tempo, 2, drums, 34) + "instrumentvol1=0\n");  // the piano silent
    OpenedSong(loop).save_slot();  // with every section, so that each tap patches the file
    write_file(song_file(), loop.bytes);
    display.show(*this, {"LD_PRELOAD=" ZEMBLO_SLOW_DISK, "SYNC_MS=150"});
    display.click({layout::tool_position(layout::play_all_bar)});

    std::vector<Note> tapped;
    for (int step = 0; step < 12; ++step) {
        std::this_thread::sleep_for(step % 2 == 0 ? 430ms : 90ms);
        display.click({HeadlessApp::cell_centre(step, 3)});
        tapped.push_back({step, 27});
    }
    expect_kept_by_a_kill_and_the_loop_on_its_steps(std::array{piano}, tapped, tempo);
}

// The same disk, and a song file of the drums alone. The guitar's first notes add a section at its end, and
// so does each bar pasted into another instrument, whose volume is a line that waits in the song's settings.
TEST_F(OnADisplay, NewInstrumentsOnASlowDiskKeepTheLoopOnItsStepsAndOutliveAKill) {
    const Tempo tempo{0.85};
    write_file(song_file(), metronome_song(tempo, 2, drums, 34));
    display.show(*this, {"LD_PRELOAD=" ZEMBLO_SLOW_DISK, "SYNC_MS=150"});
    display.click({layout::tool_position(layout::play_all_bar)});
    const std::vector<Note> tapped = add_instruments_over_a_loop(display);
    expect_kept_by_a_kill_and_the_loop_on_its_steps(instruments_added, tapped, tempo);
}

// A disk that has stopped answering, as a network home that has gone away.
TEST_F(OnADisplay, ASignalEndsItWhenTheDiskDoesNotAnswerAndItSaysWhatTheDiskHasNotConfirmed) {
    write_file(song_file(), past_the_tutorial);
    display.show(*this, {"LD_PRELOAD=" ZEMBLO_SLOW_DISK, "SYNC_MS=600000"});
    display.click({HeadlessApp::cell_centre(0, 0)});
    ASSERT_TRUE(eventually([&] { return stored_notes() == std::vector{Note{0, 24}}; })) << process->output();
    EXPECT_EQ(process->stop(SIGTERM), 1);
    EXPECT_THAT(process->output(),
                HasSubstr(fmt::format(
                    "zemblo: not saved: song 1 (Piano), in {}: The device has not confirmed them in 5 s\n",
                    song_file().string())));
}

// A write that the disk holds up for a minute, as a network home does that goes away in the middle of it.
TEST_F(OnADisplay, ASignalEndsItWithinTenSecondsWhenAWriteIsHeldUpAndItSaysWhatTheDiskHasNotConfirmed) {
    write_file(song_file(), past_the_tutorial);
    display.show(*this, {"LD_PRELOAD=" ZEMBLO_SLOW_DISK, "STALL_MS=60000"});
    display.click({HeadlessApp::cell_centre(0, 0)});
    std::this_thread::sleep_for(1s);  // into the write
    const auto signalled = std::chrono::steady_clock::now();
    EXPECT_EQ(process->stop(SIGTERM), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, 10s);
    EXPECT_THAT(process->output(),
                HasSubstr(fmt::format(
                    "zemblo: not saved: song 1 (Piano), in {}: The device has not confirmed them in 5 s\n",
                    song_file().string())));
    EXPECT_EQ(read_file(song_file()), past_the_tutorial);
}

/// The data folder on a small disk of its own, full but for what a song file of the drums alone takes, and a
/// new user past the tutorial who taps the piano's first note there: a new section, at the end of the file.
class OnAFullDisk : public OnADisplay {
public:
    ~OnAFullDisk() override {
        if (mounted_) ::umount2(data_.c_str(), MNT_DETACH);
    }

protected:
    OnAFullDisk() {
        fs::create_directories(data_);
        mounted_ =
            ::mount("zemblo", data_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0700") == 0;
        refusal_ = errno;
    }

    void SetUp() override {
        if (!mounted_) GTEST_SKIP() << "a disk of its own needs root: " << std::strerror(refusal_);
        write_file(song_file(), songs.bytes);
        const rt::Descriptor filler(data_ / "filler", O_WRONLY | O_CREAT);
        for (const std::size_t size : {4096, 1}) {
            const std::string bytes(size, ';');
            while (::write(filler.get(), bytes.data(), size) > 0) {
            }
        }
    }

    void free_room() { fs::remove(data_ / "filler"); }

    /// Starts the program and taps the note, then waits for the card that says that it could not be saved,
    /// as a headless app shows it.
    void tap_the_note() {
        MemoryFile full(songs.bytes);
        full.full = true;
        full.called = song_file().string();
        DiscardedSound sound;
        RecordingClients clients;
        HeadlessApp same(full, sound, clients, {.settings = quiet_settings()});
        same.tap_cell(0, 0);
        ok = same.texts().back().centre;
        Painter card(ZEMBLO_ASSETS_DIR, look::night);
        card.paint(same.display_list());

        display.show(*this);
        display.click({HeadlessApp::cell_centre(0, 0)});
        EXPECT_TRUE(eventually([&] {
            return display.shows(card.image(), {ok.x - 40, ok.y - 15, 80, 30});
        })) << process->output();
        EXPECT_EQ(read_file(song_file()), songs.bytes);
    }

    MemoryFile songs{metronome_song(Tempo{0.85}, 2, drums, 34)};
    rt::Point ok;  ///< The card's button.

private:
    fs::path data_ = song_file().parent_path();
    bool mounted_ = false;
    int refusal_ = 0;
};

TEST_F(OnAFullDisk, AFirstNoteThatFindsNoRoomLeavesTheFileAsItWasAndOnceThereIsRoomTheNextTapSavesAll) {
    tap_the_note();
    EXPECT_EQ(process->stop(SIGTERM), 1);
    EXPECT_THAT(process->output(),
                HasSubstr(fmt::format("zemblo: not saved: song 1 (Piano), in {}: No space left on device\n",
                                      song_file().string())));
    EXPECT_EQ(read_file(song_file()), songs.bytes);

    tap_the_note();
    free_room();
    display.click({ok, HeadlessApp::cell_centre(1, 0)});
    ASSERT_TRUE(eventually([&] {
        return stored_notes() == std::vector{Note{0, 24}, Note{1, 24}};
    })) << process->output();
    EXPECT_EQ(process->stop(SIGTERM), 0) << process->output();
    EXPECT_EQ(stored_notes_of(std::array{drums}).front(), notes_in(OpenedSong(songs).song.grids[drums]));
}

/// A kiosk: no window manager, and a screen of another shape than the usual window.
class OnABareScreen : public OnADisplay {
protected:
    OnABareScreen() : OnADisplay({1280, 800}) {}
};

TEST_F(OnABareScreen, FullScreenLaysOutForTheWholeScreenAndTapsLandWhereThingsAreDrawn) {
    display.show(*this, {}, {"--fullscreen"});
    tap_a_tune();
    EXPECT_THAT(play_and_listen(), ElementsAre("C", "E", "G", "B"));
    EXPECT_EQ(process->stop(SIGTERM), 0) << process->output();
}

}  // namespace
}  // namespace zemblo
