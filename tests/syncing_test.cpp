#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "support/composer_fixture.h"
#include "support/opened_song.h"

namespace zemblo {
namespace {

using namespace std::chrono_literals;
using ::testing::StartsWith;

/// The song file on a disk whose syncs to the device end only when the test lets them, well or badly; and
/// whose writes too, if asked.
class HeldSyncs final : public rt::Storage {
public:
    explicit HeldSyncs(MemoryFile& file) : file_(file) {}

    std::string name() const override { return file_.name(); }
    std::string read() override { return file_.read(); }

    bool patch(std::span<const Patch> patches, std::size_t size) override {
        const std::unique_lock lock = lock_for_a_write();
        const bool patched = file_.patch(patches, size);
        patches_ += patched ? 1 : 0;
        return patched;
    }

    void replace(std::span<const std::string_view> pieces) override {
        const std::unique_lock lock = lock_for_a_write();
        file_.replace(pieces);
    }

    void stage(std::span<const std::string_view> pieces) override {
        const std::unique_lock lock = lock_for_a_write();
        file_.stage(pieces);
    }

    void commit() override {
        const std::unique_lock lock = lock_for_a_write();
        file_.commit();
    }

    void discard() override {
        const std::unique_lock lock = lock_for_a_write();
        file_.discard();
    }

    /// From now on every write is held too, until `let_go`.
    void hold_writes() {
        const std::scoped_lock lock(mutex_);
        writes_held_ = true;
    }

    /// Waits until a write is held.
    void wait_for_a_held_write() {
        std::unique_lock lock(mutex_);
        EXPECT_TRUE(changed_.wait_for(lock, 10s, [&] { return writes_waiting_ > 0; })) << "no write came";
    }

    void sync() override {
        if (std::this_thread::get_id() == frame_thread_) {
            ADD_FAILURE() << "a sync held up the frames";
            return;
        }
        std::unique_lock lock(mutex_);
        const std::size_t number = covered_.size();
        covered_.push_back(patches_);
        changed_.notify_all();
        changed_.wait(lock, [&] { return !holding_ || number < let_through_; });
        if (refusal_) throw std::system_error(std::make_error_code(*refusal_));
    }

    /// From now on every sync ends at once: well, or refused for that reason.
    void let_go(std::optional<std::errc> refusal = std::nullopt) {
        const std::scoped_lock lock(mutex_);
        holding_ = false;
        writes_held_ = false;
        refusal_ = refusal;
        changed_.notify_all();
    }

    /// The first `count` syncs end well, whenever they begin. Those after are held.
    void let_through(std::size_t count) {
        const std::scoped_lock lock(mutex_);
        let_through_ = count;
        changed_.notify_all();
    }

    /// For each sync that has begun, how many patches had been written then. Waits for `count` of them.
    std::vector<int> covered(std::size_t count) {
        std::unique_lock lock(mutex_);
        EXPECT_TRUE(changed_.wait_for(lock, 10s, [&] { return covered_.size() >= count; }))
            << covered_.size() << " of " << count << " syncs began";
        return covered_;
    }

private:
    /// Once writes are not held.
    std::unique_lock<std::mutex> lock_for_a_write() {
        std::unique_lock lock(mutex_);
        ++writes_waiting_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return !writes_held_; });
        --writes_waiting_;
        return lock;
    }

    MemoryFile& file_;
    const std::thread::id frame_thread_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::condition_variable changed_;
    int patches_ = 0;
    std::vector<int> covered_;
    bool holding_ = true;
    bool writes_held_ = false;
    int writes_waiting_ = 0;
    std::size_t let_through_ = 0;
    std::optional<std::errc> refusal_;
};

class ASlowDisk : public Composer {
public:
    ~ASlowDisk() override {
        disk.let_go();
        app.reset();
    }

protected:
    /// With every section of the first song in the file, so that each edit patches it.
    ASlowDisk() : ASlowDisk([](OpenedSong& song) { song.save_slot(); }) {}

    /// With what `fill` saves.
    explicit ASlowDisk(const std::function<void(OpenedSong&)>& fill) {
        OpenedSong opened(file);
        fill(opened);
        song_file = &disk;
        restart();
    }

    /// A note of the piano and then one of the drums, whose syncs fail: told once, in a frame after.
    void fail_the_syncs_of_two_edits() {
        tap_cell(0, 0);
        disk.covered(1);
        choose_instrument(drums);
        tap_cell(1, 1);
        disk.let_go(std::errc::io_error);
        EXPECT_TRUE(run_until_a_card());
        EXPECT_THAT(dismiss_card(), StartsWith("Your song could not be saved: memory#Input/output error##"));
    }

    /// Frames, as many as come in a few seconds, until one shows a card.
    bool run_until_a_card() {
        return run_until([this] { return app->card_showing(); });
    }

    /// Frames, as many as come in a few seconds, until something holds.
    bool run_until(const std::function<bool()>& holds) {
        for (int frame = 0; frame < 1000 && !holds(); ++frame) {
            run();
            std::this_thread::sleep_for(5ms);
        }
        return holds();
    }

    HeldSyncs disk{file};
};

TEST_F(ASlowDisk, HoldsUpNoFrameAndEachEditIsInTheFileFirstAndSyncedAfter) {
    tap("btn_play_all");
    tap_cell(0, 0);
    EXPECT_THAT(disk.covered(1), ElementsAre(1));
    EXPECT_THAT(file.bytes, HasSubstr("cell_0_24=1"));

    run_to_step(8);  // the music goes on
    tap_cell(1, 0);
    EXPECT_THAT(file.bytes, HasSubstr("cell_1_24=1"));
    EXPECT_THAT(disk.covered(1), ElementsAre(1)) << "a sync began before the last had ended";

    disk.let_go();
    EXPECT_THAT(disk.covered(2), ElementsAre(1, 2)) << "the second edit was not synced after it";
    run();
    EXPECT_FALSE(app->card_showing());
    EXPECT_TRUE(app->finish());
}

TEST_F(ASlowDisk, AFailedSyncIsAFailedSaveThatTheNextWritesWhole) {
    fail_the_syncs_of_two_edits();
    disk.let_go();
    const int replaced = file.replaced;
    tap_cell(2, 1);
    EXPECT_EQ(file.replaced, replaced + 1) << "not written whole";
    EXPECT_THAT(dismiss_card(), StartsWith("Your song is safe now"));
    const SongGrids song = app->song();
    restart();
    EXPECT_EQ(app->song().grids, song.grids);
    EXPECT_THAT(notes(piano), ElementsAre(Note{0, 24}));
}

TEST_F(ASlowDisk, AFailedSyncAsksBeforeAClosingLosesWhatItCovered) {
    fail_the_syncs_of_two_edits();
    file.full = true;  // and so the try at the end fails
    app->ask_to_close([] { ADD_FAILURE() << "closed without asking"; });
    run();
    EXPECT_THAT(texts(),
                Contains(StartsWith("memory#No space left on device##Not saved: song 1 (Piano, Drums).")));
    choose_on_card("Keep open");
    EXPECT_FALSE(app->card_showing()) << "a failed sync was told twice";
}

TEST_F(ASlowDisk, ASyncThatAReplacementOvertookFailsToNoHarm) {
    file.bytes += "[grid21]\ncell_0_24=0.0\n";
    restart();
    tap_cell(0, 0);
    disk.covered(1);
    tap("btn_inst");
    tap("btn_song_next");
    tap("btn_inst");
    tap_cell(0, 0);  // a cell that another tool spelt at another width, so that all of it is written again
    disk.let_go(std::errc::io_error);
    EXPECT_TRUE(app->finish());
    run();
    EXPECT_FALSE(app->card_showing()) << "a failure was told of what a replacement had put on the device";
}

// Both the sync under way and the one of the end's own save, here of a line that a generator writes.
TEST_F(ASlowDisk, TheEndWaitsForEverySyncItStarted) {
    tap_cell(0, 0);
    disk.covered(1);
    press("btn_rhythm_new");
    std::future<bool> finished = std::async(std::launch::async, [this] { return app->finish(); });
    EXPECT_EQ(finished.wait_for(100ms), std::future_status::timeout) << "ended before the sync";
    disk.let_go();
    EXPECT_TRUE(finished.get());
    EXPECT_THAT(disk.covered(2), ElementsAre(1, testing::Gt(1))) << "the end's own save had no sync";
}

TEST_F(ASlowDisk, AnEndWaitsFiveSecondsForADeviceThatDoesNotAnswerAndSaysWhatItHasNotConfirmed) {
    tap_cell(0, 0);
    disk.covered(1);
    std::future<bool> finished = std::async(std::launch::async, [this] { return app->finish(); });
    if (finished.wait_for(App::patience + 5s) != std::future_status::ready) {
        disk.let_go();
        FAIL() << "the end waited on";
    }
    EXPECT_FALSE(finished.get());
    EXPECT_EQ(app->describe_unsaved(),
              "not saved: song 1 (Piano), in memory: The device has not confirmed them in 5 s");
}

// As a network home that goes away in the middle of a write: one of the frames', made before the end began,
// or one of the end's own, here of a line that a generator writes.
TEST_F(ASlowDisk, AnEndGivesUpOnAWriteHeldUpForFiveSecondsAndSaysWhatItHasNotSaved) {
    for (const bool the_ends_own : {false, true}) {
        SCOPED_TRACE(the_ends_own ? "the end's own write" : "a write of the frames");
        restart();
        clients.log.clear();
        disk.let_go();
        std::promise<bool> gave_up;
        const auto give_up = [&](bool saved) { gave_up.set_value(saved); };
        std::thread held;
        if (the_ends_own) {
            press("btn_rhythm_new");
            disk.hold_writes();
            app->begin_end(give_up);
            held = std::thread([this] { app->run_loop([] {}); });
        } else {
            disk.hold_writes();
            held = std::thread([this] { tap_cell(0, 0); });
            disk.wait_for_a_held_write();
            app->begin_end(give_up);
        }

        std::future<bool> given_up = gave_up.get_future();
        const bool in_time = given_up.wait_for(App::patience + 5s) == std::future_status::ready;
        disk.let_go();
        held.join();
        ASSERT_TRUE(in_time) << "the end waited on";
        EXPECT_FALSE(given_up.get());
        EXPECT_THAT(clients.log, ElementsAre("not saved: song 1 (Piano), in memory: The device has not "
                                             "confirmed them in 5 s"));
    }
}

TEST_F(ASlowDisk, AClosingAsksOnceTheDeviceHasNotAnsweredInFiveSeconds) {
    tap_cell(0, 0);
    disk.covered(1);
    bool closed = false;
    app->ask_to_close([&] { closed = true; });
    run();
    EXPECT_FALSE(closed);
    EXPECT_THAT(texts(),
                Contains(StartsWith("memory#The device has not confirmed them in 5 s##Not saved: song 1 "
                                    "(Piano).")));
    choose_on_card("Close");
    EXPECT_TRUE(closed);

    // The end that follows does not wait for the device again.
    std::future<bool> finished = std::async(std::launch::async, [this] { return app->finish(); });
    EXPECT_EQ(finished.wait_for(App::patience / 2), std::future_status::ready) << "waited again";
    disk.let_go();
    EXPECT_FALSE(finished.get());
}

/// The first song with a note of the piano, and no other instrument, in the file.
class NewInstrumentsOnASlowDisk : public ASlowDisk {
protected:
    static constexpr Instrument bass = 4;

    NewInstrumentsOnASlowDisk() : ASlowDisk([](OpenedSong& song) { song.edit(0, 0); }) {}

    std::vector<Note> stored(Instrument instrument) {
        return notes_in(OpenedSong(file).song.grids[instrument]);
    }

    /// Over a loop, the first note of the guitar, which adds a section at the end of the file.
    void play_a_first_note() {
        tap("btn_play_all");
        choose_instrument(eguitar);
        tap_cell(0, 0);
    }

    /// Another, and a bar of them pasted into the bass, whose volume is a line of the first song's settings,
    /// which the guitar's section now follows: that line waits.
    void add_a_note_and_paste_it() {
        tap_cell(2, 0);
        tap("btn_copy");
        choose_instrument(bass);
        tap("btn_paste");
    }

    /// The file after the same edits from the same start, had each of them replaced it.
    std::string as_replacements_write_it() {
        file.bytes = before;
        file.patches_refused = true;
        song_file = &file;
        restart();
        play_a_first_note();
        add_a_note_and_paste_it();
        return file.bytes;
    }

    const std::string before = file.bytes;
};

TEST_F(NewInstrumentsOnASlowDisk,
       AreInTheFileBeforeTheyShowWithNoSyncOnTheFramesAndEndAsAReplacementWritesThem) {
    play_a_first_note();
    EXPECT_THAT(stored(eguitar), ElementsAre(Note{0, 24}));
    EXPECT_THAT(disk.covered(1), ElementsAre(1));
    run_to_step(8);  // the music goes on
    add_a_note_and_paste_it();
    EXPECT_THAT(stored(eguitar), ElementsAre(Note{0, 24}, Note{2, 24}));
    EXPECT_THAT(stored(bass), ElementsAre(Note{0, 24}, Note{2, 24}));
    EXPECT_THAT(file.bytes, Not(HasSubstr("instrumentvol4"))) << "the line that waits went in";
    EXPECT_EQ(file.replaced, 0);

    disk.let_go();
    ASSERT_TRUE(run_until([this] { return file.committed == 1; })) << "the line that waits never went in";
    EXPECT_EQ(file.replaced, 0);
    EXPECT_TRUE(app->finish());
    const std::string grown = file.bytes;
    EXPECT_EQ(grown, as_replacements_write_it());
}

TEST_F(NewInstrumentsOnASlowDisk, KeepAnEditMadeWhileTheReplacementThatTakesInTheLineThatWaitsIsSynced) {
    choose_instrument(eguitar);
    tap_cell(0, 0);
    disk.covered(1);
    choose_instrument(bass);
    tap_cell(1, 0);
    disk.let_through(2);  // the syncs of both notes, and not that of the file that takes in the bass's volume
    ASSERT_TRUE(run_until([this] { return file.staged.has_value(); }));
    run(5);
    EXPECT_EQ(file.committed, 0) << "put in place before its sync had ended";
    tap_cell(3, 0);
    disk.let_go();
    ASSERT_TRUE(run_until([this] { return file.committed == 1; }));
    EXPECT_THAT(stored(bass), ElementsAre(Note{1, 24}, Note{3, 24}));
    EXPECT_THAT(file.bytes, HasSubstr("instrumentvol4=0.50"));
}

}  // namespace
}  // namespace zemblo
