#pragma once

#include <memory>

#include "composer/composer_screen.h"
#include "runtime/frame_loop.h"

namespace zemblo {

/// The whole app, short of a window and a sound card: what it needs of the outside is given to it.
class App {
public:
    App(rt::Size display, rt::Storage& song_file, rt::AudioSink& sound, const SampleSet& samples,
        rt::Random& random, rt::Cards& cards, const ServiceSettings& settings, const ServiceClients& clients);

    rt::FrameLoop& frames() { return frames_; }

    /// For an orderly end: runs what a button has still deferred, and gives a failed save one last try.
    void finish();

    // For looking only.
    const Model& model() const { return model_; }
    const ComposerScreen& composer() const { return *composer_; }

private:
    GoTo navigator();
    std::shared_ptr<rt::Screen> make_screen(ScreenId id);

    rt::IniStore ini_;
    Model model_;
    Services services_;
    Hints hints_;
    rt::Audio audio_;
    rt::FrameLoop frames_;
    std::shared_ptr<ComposerScreen> composer_;
};

}  // namespace zemblo
