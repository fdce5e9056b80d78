#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "headless/headless_app.h"
#include "headless/memory_file.h"
#include "support/notes.h"
#include "support/recorded_sound.h"
#include "support/sample_settings.h"

namespace zemblo {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

inline constexpr rt::Size tall_display{1280, 800};

/// The whole app, open on the viewer grid of an empty song.
class Composer : public ::testing::Test {
protected:
    Composer() { restart(); }

    /// As if the process had been killed and started again.
    void restart() {
        app.reset();
        sound = {};
        clients.calls.clear();
        app.emplace(*song_file, sound, clients, options);
    }

    void run(int frames = 1) { app->run(frames); }
    void press(std::string_view name) { app->press(name); }
    void tap(std::string_view name, int times = 1) { app->tap(name, times); }
    void tap_cell(int column, int row, int times = 1) { app->tap_cell(column, row, times); }

    /// From the viewer grid, and back to it.
    void choose_instrument(Instrument instrument) {
        tap("btn_inst");
        tap(fmt::format("instscreen_icon_{}", int{instrument}));
        tap("btn_inst");
    }

    /// From the viewer grid, as far as the confirmation.
    void ask_to_clear(std::string_view button) {
        tap("btn_inst");
        tap("btn_instscreen_clear");
        tap(button);
    }

    /// From the viewer grid to the instrument screen.
    void clear_with(std::string_view button) {
        ask_to_clear(button);
        tap("btn_clearconfirm_yes");
    }

    /// From the viewer grid. It switches diagnostics on the way.
    void open_developer_screen() {
        tap("btn_inst");
        tap("btn_hint");
        tap("dev");
    }

    /// Runs to the frame in which a step plays.
    void run_to_step(int step) {
        for (int frames = 0; state().timelineposition != step * units_per_step; ++frames) {
            ASSERT_LT(frames, 2000) << "step " << step << " never came";
            run();
        }
    }

    /// Dismisses the card that is showing, and returns all that it said.
    std::string dismiss_card() {
        if (!app->card_showing()) return "no card";
        const std::vector<rt::Text> all = app->texts();
        std::string said = all.end()[-3].text + ": " + all.end()[-2].text;
        app->press(all.back().centre);
        return said;
    }

    /// Taps the choice of that name on the card that is showing.
    void choose_on_card(std::string_view choice) {
        const std::vector<rt::Text> all = app->texts();
        const auto found = std::ranges::find(all, choice, &rt::Text::text);
        ASSERT_TRUE(app->card_showing() && found != all.end()) << "no choice " << choice;
        app->press(found->centre);
    }

    const AppState& state() const { return app->state(); }
    const rt::Object& object(std::string_view name) const {
        const rt::Object* found = app->find(name);
        if (!found) throw std::runtime_error(fmt::format("there is no {}", name));
        return *found;
    }
    bool shown(std::string_view name) const {
        return app->find(name) && object(name).active && object(name).visible;
    }
    bool clock_running() const { return app->playback().clock.running(); }
    std::vector<Note> notes(Instrument instrument) const { return notes_in(app->song().grids[instrument]); }

    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const rt::Text& text : app->texts()) all.push_back(text.text);
        return all;
    }

    std::vector<rt::Sprite> sprites(std::string_view picture) const {
        std::vector<rt::Sprite> found;
        for (const auto& item : app->display_list().items()) {
            const auto* sprite = std::get_if<rt::Sprite>(&item.shape);
            if (sprite && sprite->picture->name == picture) found.push_back(*sprite);
        }
        return found;
    }
    /// Which frame of a picture each drawing of it shows, as `sprites` finds them.
    std::vector<int> frames(std::string_view picture) const {
        std::vector<int> found;
        for (const rt::Sprite& sprite : sprites(picture)) found.push_back(sprite.frame);
        return found;
    }

    /// What the services have been asked since this was last called.
    std::vector<std::string> take_calls() { return std::exchange(clients.calls, {}); }

    MemoryFile file{past_the_tutorial};
    rt::Storage* song_file = &file;  ///< `file`, or what stands between it and the app.
    RecordedSound sound;
    RecordingClients clients;
    HeadlessApp::Options options{.settings = quiet_settings()};
    std::optional<HeadlessApp> app;
};

}  // namespace zemblo
