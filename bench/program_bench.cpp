#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include "figures.h"
#include "headless/memory_file.h"
#include "support/onsets.h"
#include "support/opened_song.h"
#include "support/program.h"

namespace zemblo {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using std::this_thread::sleep_for;

void launch(benchmark::State& state) {
    Program program;
    write_file(program.song_file(), full_store());
    while (state.KeepRunning()) {
        const auto start = Clock::now();
        const Process& process = program.start();
        if (!program.drew_a_frame()) return state.SkipWithError(process.output().c_str());
        report(state, "first_frame", std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        sleep_for(500ms);
        report(state, "resident", process.peak_megabytes());
    }
}
BENCHMARK(launch)->Iterations(1);

void idle(benchmark::State& state) {
    const VirtualDisplay display;
    Program program;
    write_file(program.song_file(), full_store());
    const Process& process = display.show(program);
    const auto share_of_core = [&] {
        sleep_for(1s);
        const double before = process.cpu_seconds();
        sleep_for(4s);
        return 100 * (process.cpu_seconds() - before) / 4;
    };
    while (state.KeepRunning()) {
        report(state, "idle_grid", share_of_core());
        display.click({layout::btn_inst});
        report(state, "idle_rings", share_of_core());
    }
}
BENCHMARK(idle)->Iterations(1);

/// The loop that the edits below are made over: a rim shot on every other step, with the piano silent. Unless
/// asked for the drums alone, every section of the song is in the file already, in Zemblo's spelling, so that
/// each edit patches it in place.
struct EditedLoop {
    const Tempo tempo{0.85};

    explicit EditedLoop(bool every_section = true) {
        MemoryFile file(metronome_song(tempo, 2, drums, 34) + "instrumentvol1=0\n");
        if (every_section) OpenedSong(file).save_slot();
        write_file(program.song_file(), file.bytes);
    }

    /// The disk made slow by a setting of the preloaded library, or the real disk.
    static Words slow_disk(const std::string& setting) { return {"LD_PRELOAD=" ZEMBLO_SLOW_DISK, setting}; }

    /// Starts the loop, and makes the edits as it plays. Then finds where each step began.
    void play(benchmark::State& state, const Words& disk, const std::function<void()>& edit) {
        Process& process = display.show(program, disk);
        while (state.KeepRunning()) {
            display.click({layout::tool_position(layout::play_all_bar)});
            edit();
        }
        process.stop(SIGTERM);
        times = onsets(program.captured_audio());
        if (times.size() < 20) state.SkipWithError("the song did not play");
    }

    double error() const { return worst_onset_error(times, beat); }

    double beat = 2 * samples_per_step(tempo);
    VirtualDisplay display;
    Program program;
    std::vector<std::ptrdiff_t> times;
};

/// Cells of the piano are tapped and the view changes, and each write stalls the frames for as many
/// milliseconds as the argument says. With 0 the saves go to the real disk.
void stalls(benchmark::State& state) {
    EditedLoop loop;
    const Words disk =
        state.range(0) > 0 ? EditedLoop::slow_disk(fmt::format("STALL_MS={}", state.range(0))) : Words{};
    loop.play(state, disk, [&] {
        for (int tap = 0; tap < 16; ++tap) {
            sleep_for(430ms);
            loop.display.click({HeadlessApp::cell_centre(tap, 3)});
        }
        loop.display.click({layout::btn_mastergrid});
        sleep_for(1s);
        loop.display.click({layout::btn_inst});
        sleep_for(2s);
    });
    if (loop.times.size() < 20) return;

    const std::vector<std::ptrdiff_t>& times = loop.times;
    const double beats = std::round(static_cast<double>(times.back() - times.front()) / loop.beat) + 1;
    const auto name = [&](const char* figure) { return fmt::format("{}_{}", figure, state.range(0)); };
    report(state, name("error"), loop.error());
    report(state, name("recovered"), worst_onset_error(std::array{times.front(), times.back()}, loop.beat));
    report(state, name("strays"), std::abs(beats - static_cast<double>(times.size())));
}
BENCHMARK(stalls)->Arg(0)->Arg(20)->Arg(200)->Iterations(1);

/// Twelve taps, some quicker than a sync and some slower, a copy and a paste, and master volume steps, each
/// sync to the device taking as many milliseconds as the argument says.
void slow_syncs(benchmark::State& state) {
    EditedLoop loop;
    const std::vector<rt::Point> controls = places_of(
        {"btn_copy", "btn_bar_next", "btn_paste", "btn_inst", "btn_mastervol_down", "btn_mastervol_up"});
    loop.play(state, EditedLoop::slow_disk(fmt::format("SYNC_MS={}", state.range(0))), [&] {
        for (int tap = 0; tap < 12; ++tap) {
            sleep_for(tap % 2 == 0 ? 430ms : 90ms);
            loop.display.click({HeadlessApp::cell_centre(tap, 3)});
        }
        for (const rt::Point control : controls) {
            sleep_for(430ms);
            loop.display.click({control});
        }
        sleep_for(2s);
    });
    if (loop.times.size() >= 20) report(state, fmt::format("sync_error_{}", state.range(0)), loop.error());
}
BENCHMARK(slow_syncs)->Arg(150)->Arg(500)->Iterations(1);

/// The guitar's first notes, and a bar of them pasted into the bass and the keys, none of which the file
/// holds until then, each sync to the device taking as many milliseconds as the argument says.
void first_notes(benchmark::State& state) {
    EditedLoop loop(false);
    loop.play(state, EditedLoop::slow_disk(fmt::format("SYNC_MS={}", state.range(0))), [&] {
        add_instruments_over_a_loop(loop.display);
        sleep_for(2s);
    });
    if (loop.times.size() >= 20)
        report(state, fmt::format("first_notes_error_{}", state.range(0)), loop.error());
}
BENCHMARK(first_notes)->Arg(150)->Iterations(1);

}  // namespace
}  // namespace zemblo
