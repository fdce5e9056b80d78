#pragma once

#include <functional>
#include <memory>
#include <string>

#include "composer/composer_screen.h"
#include "runtime/debug_log.h"
#include "runtime/frame_loop.h"

namespace zemblo {

/// The whole app, short of a window and a sound card: what it needs of the outside is given to it.
class App {
public:
    App(rt::Size display, rt::Storage& song_file, rt::AudioSink& sound, const SampleSet& samples,
        rt::Random& random, rt::Cards& cards, const ServiceSettings& settings, const ServiceClients& clients);

    rt::FrameLoop& frames() { return frames_; }

    /// Runs the host's loop, then ends in order, and does so also when the loop throws, whose exception then
    /// goes on. False if something could not be saved, which it logs.
    bool run(const std::function<void()>& loop);
    /// For an orderly end: runs what the screen has still deferred, and gives a failed save one last try.
    /// False if something is still not saved.
    bool finish();
    /// After a finish, what it could not save, where, and why, in a line: empty if all is saved.
    std::string describe_unsaved() const;
    /// For the user's close of the window. Calls `close` at once if all can be saved, or else when the user
    /// has agreed on a card to lose what could not.
    void ask_to_close(std::function<void()> close);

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

    bool end();
    GoTo navigator();
    std::shared_ptr<rt::Screen> make_screen(ScreenId id);

    rt::Cards& cards_;
    rt::DebugLog log_;
    bool closing_ = false;  ///< Asking whether to close, or about to: no other card about saving is wanted.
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
