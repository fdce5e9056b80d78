#include <chrono>
#include <csignal>
#include <thread>

#include "figures.h"
#include "support/onsets.h"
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

/// A rim shot loops on every other step while cells of a silent piano are tapped and the view changes.
/// Each tap's save stalls the frames for as many milliseconds as the argument says. With 0 it goes to the
/// real disk.
void stalls(benchmark::State& state) {
    const Tempo tempo{0.85};
    const double beat = 2 * samples_per_step(tempo);
    const VirtualDisplay display;
    Program program;
    write_file(program.song_file(), metronome_song(tempo, 2, drums, 34) + "instrumentvol1=0\n");
    const Words slow_disk{"LD_PRELOAD=" ZEMBLO_SLOW_DISK, fmt::format("STALL_MS={}", state.range(0))};
    Process& process = display.show(program, state.range(0) > 0 ? slow_disk : Words{});

    while (state.KeepRunning()) {
        display.click({layout::tool_position(layout::play_all_bar)});
        for (int tap = 0; tap < 16; ++tap) {
            sleep_for(430ms);
            display.click({HeadlessApp::cell_centre(tap, 3)});
        }
        display.click({layout::btn_mastergrid});
        sleep_for(1s);
        display.click({layout::btn_inst});
        sleep_for(2s);
    }
    process.stop(SIGTERM);

    const auto times = onsets(program.captured_audio());
    if (times.size() < 20) return state.SkipWithError("the song did not play");
    const double beats = std::round(static_cast<double>(times.back() - times.front()) / beat) + 1;
    const auto name = [&](const char* figure) { return fmt::format("{}_{}", figure, state.range(0)); };
    report(state, name("error"), worst_onset_error(times, beat));
    report(state, name("recovered"), worst_onset_error(std::array{times.front(), times.back()}, beat));
    report(state, name("strays"), std::abs(beats - static_cast<double>(times.size())));
}
BENCHMARK(stalls)->Arg(0)->Arg(20)->Arg(200)->Iterations(1);

}  // namespace
}  // namespace zemblo
