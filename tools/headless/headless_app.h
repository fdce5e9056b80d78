#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "composer/app.h"
#include "composer/look.h"
#include "headless/recording_clients.h"

namespace zemblo {

/// A click for every sample, under its real name: for runs that have no need of the baked instruments.
const SampleSet& click_samples();

struct DiscardedSound final : rt::AudioSink {
    void post(const rt::AudioCommand& /*command*/) override {}
};

/// The app with no window, worked through its real touch path. The tests, the benchmark and the tutorial's
/// baker all drive it this way.
class HeadlessApp {
public:
    struct Options {
        rt::Size display{1366, 768};
        ServiceSettings settings{};
        std::uint64_t seed = 1;
        const SampleSet* samples = &click_samples();
    };

    /// Starts the app and runs its first frame.
    HeadlessApp(rt::Storage& song_file, rt::AudioSink& sound, RecordingClients& clients,
                const Options& options);

    void run(int frames = 1);
    bool run_loop(const std::function<void()>& loop) { return app_->run(loop); }
    bool finish() { return app_->finish(); }
    void begin_end(std::function<void(bool saved)> give_up) { app_->begin_end(std::move(give_up)); }
    void ask_to_close(std::function<void()> close) { app_->ask_to_close(std::move(close)); }
    std::string describe_unsaved() const { return app_->describe_unsaved(); }
    /// The start of the next frame.
    rt::SampleTime now() const { return now_; }

    // Positions are on the canvas. These only queue the touch: the next frame gets it.
    void touch_down(rt::Point position) { push(rt::TouchEvent::Kind::down, position); }
    void touch_up(rt::Point position) { push(rt::TouchEvent::Kind::up, position); }

    /// A tap within one frame, which is run. What the tap defers is still to come.
    void press(rt::Point position);
    void press(std::string_view name) { press(place_of(name)); }
    /// A press, and then frames until it has had all its effect.
    void tap(rt::Point position);
    void tap(std::string_view name, int times = 1);
    void tap_cell(int column, int row, int times = 1);

    static rt::Point cell_centre(int column, int row);
    /// The middle of a control that is live now. Throws if there is none of that name.
    rt::Point place_of(std::string_view name) const;
    /// Nothing, if the current screen has no such object.
    const rt::Object* find(std::string_view name) const;
    /// All the text that is drawn, back to front.
    std::vector<rt::Text> texts() const;

    rt::FrameLoop& frames() { return app_->frames(); }
    const rt::Screen& screen() const { return app_->frames().screen(); }
    const rt::DisplayList& display_list() const { return app_->frames().display_list(); }
    bool card_showing() const { return cards_.showing(); }
    bool on_composer() const { return &screen() == &app_->composer(); }
    const AppState& state() const { return app_->model().state; }
    const SongGrids& song() const { return app_->model().song; }
    const Playback& playback() const { return app_->composer().playback(); }

private:
    void push(rt::TouchEvent::Kind kind, rt::Point position);

    ServiceSettings settings_;
    rt::SeededRandom random_;
    rt::Cards cards_{look::card_style};
    std::unique_ptr<App> app_;
    rt::SampleTime now_ = 0;
};

}  // namespace zemblo
