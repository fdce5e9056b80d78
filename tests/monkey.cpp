// Touches the whole app at random, and checks after every frame that no note has come to harm.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

#include "headless/headless_app.h"
#include "headless/memory_file.h"
#include "support/opened_song.h"
#include "support/sample_settings.h"

namespace zemblo {
namespace {

// Word the rule as a statement that should hold, because main() prints it after "it is not so
// that".
void require(bool holds, const char* rule) {
    if (!holds) throw std::runtime_error(rule);
}

// Comparing bytes works as long as equal grids have equal bytes, so InstrumentGrid must hold no
// padding and no pointers.
bool same(const InstrumentGrid& a, const InstrumentGrid& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;  // much the fastest, under the sanitizers
}

/// Cells of one instrument, or of all, that the user has asked to have changed.
struct Aim {
    std::optional<Instrument> instrument;
    rt::GridPosition corner{};
    int width = grid_width;
    int height = grid_height;
    int frames_left = 0;  ///< How many frames after this one it may still be carried out.
};

/// What the user has put in one slot, as far as the monkey has watched them.
struct SlotContent {
    PerInstrument<InstrumentGrid> grids;
    Tempo tempo;
    PerInstrument<Volume> volumes;
};

// Keeps its own copy of the song in slots_ and holds the app to it. The actions that touch or wait
// go through frame(), which works out from the touch and the screen which cells may change and
// notes them as aims. check() then takes over the differences inside those aims and fails on the
// others. restart() compares the same copy with what the file holds.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) { start_app(); }

    void act() {
        // The widths of the ranges are the chances: of 10,000 rolls, 2 restart, 18 go back to the
        // grid, 30 change the surroundings, 100 idle at length, 2850 idle briefly, 1500 drag and
        // 5500 tap.
        const int roll = random_.below(10'000);
        if (roll < 2) {
            restart();
        } else if (roll < 20) {
            find_way_back_to_grid();
        } else if (roll < 50) {
            unsettle_surroundings();
        } else if (roll < 150) {
            idle(random_.below(200));
        } else if (roll < 3000) {
            idle(random_.below(4));
        } else if (roll < 4500) {
            drag();
        } else {
            tap(target());
        }
    }

    void restart() {
        // Reads the file separately from the running app, and before start_app() replaces that
        // app, whose state still supplies the expected master volume. Unlike tempo and instrument
        // volumes, that one is shared by the slots.
        OpenedSong stored(file_);
        for (const Slot slot : Slot::all()) {
            stored.go_to_slot(slot);
            const SlotContent& content = (*slots_)[slot];
            require(stored.song.grids == content.grids, "a restart gives back every note");
            require(stored.state.tempo == content.tempo && stored.state.instrumentvol == content.volumes &&
                        stored.state.mastervolume == app_->state().mastervolume,
                    "a restart gives back the tempo and every volume");
        }
        start_app();
    }

    long frames() const { return frames_; }
    long changes() const { return changes_; }

private:
    void start_app() {
        // The app's seed is drawn from random_, so the one seed of the run also settles what the
        // app draws for itself.
        const auto seed = static_cast<std::uint64_t>(random_.below(1 << 30));
        app_.emplace(file_, sound_, clients_, HeadlessApp::Options{.settings = all_services(), .seed = seed});
        // An aim or a touch left over from the old app must not excuse a change of notes in the
        // new one.
        aims_.clear();
        touch_began_.reset();
    }

    void unsettle_surroundings() {
        constexpr std::array<rt::Size, 3> displays{{{1366, 768}, {1280, 800}, {2048, 1536}}};
        app_->frames().resize(displays[random_.below(3)]);
        clients_.interstitial_ready = random_.below(2) == 0;
        clients_.login_status = std::array{"IDLE", "DENIED", "AUTHORISED", "BUSY"}[random_.below(4)];
        clients_.callbacks.push_back({{"type", "didClickMoreApps"}});
        // lock() gives null when nobody is waiting for an answer any more, and then none is given.
        if (const auto answer = clients_.awaited_answer.lock())
            *answer = {{random_.below(2) ? "name" : "error", "x"}};
        idle(1);
    }

    /// Mostly a live control, since a blind touch would seldom get three of them right in a row.
    rt::Point target() {
        if (random_.below(4) == 0) return {1.0 * random_.below(2732) + 0.5, 1.0 * random_.below(1696) + 0.5};
        if (app_->card_showing()) return app_->texts().back().centre;
        std::vector<rt::Point> places;
        for (const rt::Object& object : app_->screen().objects()) {
            if (object.takes_touches()) places.push_back(object.touch_area().centre());
        }
        return places[random_.below(static_cast<int>(places.size()))];
    }

    void idle(int frames) {
        for (int i = 0; i < frames; ++i) frame({}, {});
    }

    void tap(rt::Point place) { frame(place, place); }

    void drag() {
        const rt::Point from = target();
        frame(from, {});
        idle(random_.below(8));
        // Half the drags end where they began, as a slow tap would. The others pick their target
        // after the idling, from what is on screen by then.
        frame({}, random_.below(2) == 0 ? from : target());
    }

    void find_way_back_to_grid() {
        // A round undoes one obstacle, a card, another screen or another view, and the four idle
        // frames let the last tap take effect. A hundred rounds without reaching the grid count as
        // being stuck.
        for (int tries = 0; tries < 100; ++tries) {
            idle(4);
            if (app_->card_showing()) {
                tap(app_->texts().back().centre);
            } else if (!app_->on_composer()) {
                tap(app_->place_of(app_->find("tut_1") ? "tut_1" : "btn_hint_back"));
            } else if (app_->state().viewgrid != View::viewer_grid) {
                tap(app_->place_of("btn_inst"));
            } else {
                return;
            }
        }
        require(false, "there is always a way back to the grid");
    }

    bool lies_on(std::string_view control, std::optional<rt::Point> place) const {
        const rt::Object* object = place ? app_->find(control) : nullptr;
        return object && object->active && object->touched_at(*place);
    }

    static std::optional<rt::GridPosition> cell_at(std::optional<rt::Point> place) {
        // The area has to be tested first: 50 pixels left of the grid, -50 / 100 would round to
        // column 0. Inside it, a point at (780, 350) gives 205 / 100 = 2 and 250 / 100 = 2.
        if (!place || !point_in(*place, layout::grid_area)) return std::nullopt;
        return rt::GridPosition{static_cast<int>(place->x - 575) / 100,
                                static_cast<int>(place->y - 100) / 100};
    }

    /// Runs a frame. What may change in it is worked out from the touch and what was on screen.
    void frame(std::optional<rt::Point> down, std::optional<rt::Point> up) {
        const AppState& state = app_->state();
        // Copies, since state is a reference that run() changes under it. What a touch may do
        // depends on the screen as it was before the frame.
        const View view = state.viewgrid;
        const Slot slot = state.inisection;
        const rt::GridPosition window = window_corner(state.bar, state.octave);
        const Instrument instrument_drawn = state.instrument;
        const bool heard = app_->on_composer() && !app_->card_showing() && view != View::working;
        const bool pastes = lies_on("btn_paste", down);
        const bool generates = lies_on("btn_rhythm_new", down) || lies_on("btn_solo_new", down);
        const bool confirms = lies_on("btn_clearconfirm_yes", up);

        if (down) {
            touch_began_ = down;
            began_on_ = {state.instrument, window};
            app_->touch_down(*down);
        }
        if (up) app_->touch_up(*up);
        app_->run();
        ++frames_;
        clients_.calls.clear();
        clients_.log.clear();

        // The instrument changes before touches are handled, and the bar after. A cell is edited only on the
        // grid that was on screen, though a button may lead away from it in the same frame, and only if that
        // grid showed the same window when the touch began.
        const Instrument instrument = state.instrument;
        const bool same_window = began_on_ == std::pair{instrument, window} && instrument == instrument_drawn;
        const auto cell = view == View::viewer_grid ? cell_at(up) : std::nullopt;
        const auto aim = [&](const Aim& at) {
            if (heard) aims_.push_back(at);
        };
        // An edit needs the press and the release on the same cell. The cell counts from the
        // window's corner, so cell (3, 5) in a window at (16, 24) aims at (19, 29).
        if (cell && cell == cell_at(touch_began_) && same_window) {
            aim({instrument, {window.column + cell->column, window.row + cell->row}, 1, 1});
        }
        if (pastes) aim({instrument, window, vgrid_width, vgrid_height});
        if (generates) aim({.instrument = instrument, .frames_left = 1});
        if (confirms && view == View::confirm_bar) aim({instrument, window, vgrid_width, vgrid_height, 3});
        if (confirms && view == View::confirm_instrument) aim({.instrument = instrument, .frames_left = 3});
        if (confirms && view == View::confirm_song) aim({.instrument = std::nullopt, .frames_left = 3});

        check(slot != state.inisection);
    }

    void check(bool slot_changed) {
        const AppState& state = app_->state();
        const SongGrids& song = app_->song();
        // This is the slot current after the frame. When the slot has just changed, the
        // comparisons below therefore test that it comes back as it was left.
        SlotContent& content = (*slots_)[state.inisection];

        // At a save in mid-frame, SongGrids asserts the same.
        require(song.grid == song.current_window(), "the working window matches its place in the grid");
        for (const Instrument instrument : Instrument::all()) {
            if (same(song.grids[instrument], content.grids[instrument])) continue;
            ++changes_;
            // Copies the aimed cells into the known grid, whatever they now hold. A difference
            // that remains lies outside the aims.
            accept_aimed_changes(instrument, content.grids[instrument]);
            require(same(song.grids[instrument], content.grids[instrument]),
                    "notes change only where the user aimed");
        }
        // Spent aims go before the others are counted down. An aim with frames_left at 1 thus
        // serves this check and the next; counting first would take it to 0 and drop it a frame
        // early.
        std::erase_if(aims_, [](const Aim& aim) { return aim.frames_left == 0; });
        for (Aim& aim : aims_) --aim.frames_left;

        // Within a slot the user may change these freely, so they are just recorded below. They
        // are compared when the slot changes, before the record is overwritten.
        require(!slot_changed || (state.tempo == content.tempo && state.instrumentvol == content.volumes),
                "a slot comes back with its tempo and volumes");
        content.tempo = state.tempo;
        content.volumes = state.instrumentvol;

        const int clocks = app_->playback().clock.running() + app_->playback().one_shot.running();
        require(clocks <= (app_->on_composer() ? 1 : 0), "at most one clock runs, and only on the composer");
    }

    void accept_aimed_changes(Instrument instrument, InstrumentGrid& known) const {
        for (const Aim& aim : aims_) {
            // An aim without an instrument takes the one asked about, and so matches them all.
            if (aim.instrument.value_or(instrument) != instrument) continue;
            for (int step = aim.corner.column; step < aim.corner.column + aim.width; ++step) {
                for (int row = aim.corner.row; row < aim.corner.row + aim.height; ++row) {
                    known.at(step, row) = app_->song().grids[instrument].at(step, row);
                }
            }
        }
    }

    rt::SeededRandom random_;
    MemoryFile file_;
    DiscardedSound sound_;
    RecordingClients clients_;
    // Declared after the file, sound and clients it is given, so that it is destroyed before them.
    std::optional<HeadlessApp> app_;
    std::unique_ptr<Numbered<Slot, SlotContent>> slots_ = std::make_unique<Numbered<Slot, SlotContent>>();
    std::vector<Aim> aims_;
    std::optional<rt::Point> touch_began_;
    std::pair<Instrument, rt::GridPosition> began_on_;  ///< The window on screen when it began.
    long frames_ = 0;
    long changes_ = 0;
};

}  // namespace
}  // namespace zemblo

int main(int argc, char** argv) try {
    std::uint64_t seed = 1;
    long frames = 50'000;
    CLI::App command_line("Touches Zemblo at random");
    command_line.add_option("--seed", seed);
    command_line.add_option("--frames", frames);
    CLI11_PARSE(command_line, argc, argv);

    // First, so that it is there even if a sanitizer ends the run.
    fmt::print(stderr, "seed {}\n", seed);
    zemblo::Monkey monkey(seed);
    try {
        while (monkey.frames() < frames) monkey.act();
        // Checks what has been stored since the last restart that act() happened to choose.
        monkey.restart();
    } catch (const std::exception& error) {
        // Caught here because the handler of main() itself cannot see monkey. The frame is added
        // to the message, and the outer handler prints it and returns failure.
        throw std::runtime_error(
            fmt::format("seed {}, frame {}: it is not so that {}", seed, monkey.frames(), error.what()));
    }
    fmt::print("{} frames and {} changes of notes, all as they should be\n", monkey.frames(),
               monkey.changes());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
