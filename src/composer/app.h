#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "composer/composer_screen.h"
#include "runtime/debug_log.h"
#include "runtime/frame_loop.h"

namespace zemblo {

/// The whole app, short of a window and a sound card: what it needs of the outside is given to it.
class App {
public:
    /// How long an end waits for the device to confirm what it has been given.
    static constexpr std::chrono::seconds patience{5};

    App(rt::Size display, rt::Storage& song_file, rt::AudioSink& sound, const SampleSet& samples,
        rt::Random& random, rt::Cards& cards, const ServiceSettings& settings, const ServiceClients& clients);

    rt::FrameLoop& frames() { return frames_; }

    /// Runs the host's loop, then ends in order, and does so also when the loop throws, whose exception then
    /// goes on. False if something could not be saved, which it logs.
    bool run(const std::function<void()>& loop);
    /// For the host, as the loop's end begins: from then on the end waits `patience` at most for the device,
    /// whatever it waits on, a write that the frames are held up in included. Past that, `give_up` is called
    /// on a thread of its own, with whether all is saved, once what is not has been logged.
    void begin_end(std::function<void(bool saved)> give_up);
    /// For an orderly end: runs what the screen has still deferred, and gives a failed save one last try.
    /// False if something is still not saved, or the device has not confirmed it within `patience`.
    bool finish();
    /// After a finish, what it could not save, where, and why, in a line: empty if all is saved.
    std::string describe_unsaved() const;
    /// For the user's close of the window. Calls `close` at once if all can be saved, or else when the user
    /// has agreed on a card to lose what could not.
    void ask_to_close(std::function<void()> close);
    /// After a finish, whether it gave up on a device that had not answered, which may still be holding a
    /// thread of the store's.
    bool device_silent() const { return device_silent_; }

    // For looking only.
    const Model& model() const { return model_; }
    const ComposerScreen& composer() const { return *composer_; }

private:
    /// Tells, in the frame after, of a sync that failed beside the frames.
    struct SyncWatch final : rt::Service {
        explicit SyncWatch(rt::IniStore& watched) : ini(watched) {}
        void deliver_events() override { ini.take_syncs(); }
        rt::IniStore& ini;
    };

    /// Where the user is told what is not saved: the file, and why.
    struct Unsaved {
        std::string file;
        std::string reason;
    };

    /// What the end says of what is not saved, if the device holds it up past its patience: what was
    /// unsaved as the last write to the file began, and then what the end found. The end's watch reads it on
    /// a thread of its own.
    struct LastWord {
        std::mutex mutex;
        std::string line;
        bool said = false;
    };

    bool finish_by(rt::IniStore::Clock::time_point deadline);
    bool end();
    /// Makes what is unsaved now the last word, and holds it.
    std::unique_lock<std::mutex> keep_last_word();
    /// Logs the last word, unless it has been said.
    void say(const std::unique_lock<std::mutex>& holding_last_word);
    Unsaved why_unsaved() const;
    GoTo navigator();
    std::shared_ptr<rt::Screen> make_screen(ScreenId id);

    rt::Cards& cards_;
    rt::DebugLog log_;
    bool closing_ = false;  ///< Asking whether to close, or about to: no other card about saving is wanted.
    bool losing_agreed_ = false;  ///< The user has chosen to close and lose what is not saved.
    bool device_silent_ = false;
    std::optional<rt::IniStore::Clock::time_point> end_deadline_;
    LastWord last_word_;
    /// Gives up on an end that has run past its deadline. Ended after the store, which may wait for a sync.
    std::jthread watch_;
    rt::IniStore ini_;
    SyncWatch sync_watch_{ini_};
    Model model_;
    Services services_;
    Hints hints_;
    rt::Audio audio_;
    rt::FrameLoop frames_;
    std::shared_ptr<ComposerScreen> composer_;
};

}  // namespace zemblo
