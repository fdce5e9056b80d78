// Runs the benchmarks, and closes with every figure beside its target. It passes no verdict by its status.

#include <fmt/core.h>

#include <map>
#include <string>
#include <vector>

#include "figures.h"

namespace {

// The defaults let a row stop after its unit, or after an absolute target. With target_per set,
// target is a factor on another measured figure, not an amount in the row's own unit.
struct Row {
    const char* what;
    const char* figure;  ///< A benchmark's name, for its time, or the name of something it reported.
    const char* unit;
    double target = 0;  ///< The most that is wanted. 0 for a row that is only there to compare with.
    const char* target_per = nullptr;  ///< The figure that the target is a share of.
};

// Rows print in this order. A figure has to match a benchmark's function name or a reported name
// to the letter, since a row whose figure is not found is left out without a word.
const std::vector<Row> rows{
    {"Whole-file replace, full store", "whole_file_replace", "ms"},
    {"Save of a tap, full store", "save_tap", "ms", 0.1, "whole_file_replace"},
    {"Save of a tap, one grid stored", "save_tap_small_store", "ms"},
    {"First save of a foreign 305,000-key section", "first_save_foreign", "ms"},
    // Linear is 4, and somewhat more as the larger section outgrows the caches; work that grew with the
    // square of the section would be 16.
    {"The same, to a quarter of the section", "first_save_growth", "times", 8},
    {"Save of a paste", "save_paste", "ms", 0.1, "whole_file_replace"},
    {"Save of an instrument's first note", "save_first_note", "ms", 0.1, "whole_file_replace"},
    {"Staging and putting in the whole file", "stage_whole_file", "ms"},
    {"Save of a tempo step", "save_tempo_step", "ms", 0.1, "whole_file_replace"},
    {"Open the store and load a slot", "open_store", "ms", 150},
    {"Switch slots", "switch_slot", "ms", 50},
    {"Clear a stored song", "clear_song", "ms", 50},
    {"Rhythm, with all its saves", "generate", "ms", 1000.0 / 60},
    {"A frame of the master grid, playing", "master_grid_frame", "ms", 0.5},
    {"1,380 voices restarting at tempo 1", "core_1380", "% of a core", 25},
    {"64 voices restarting at tempo 1", "core_64", "% of a core", 2},
    {"Onset error, rendered, 20 tempos", "rendered_error", "samples", 1},
    {"Onset error, real program, saving", "error_0", "samples", 1},
    {"Onset error, real program, 20 ms stalls", "error_20", "samples", 1},
    {"Onset error, real program, syncs of 150 ms", "sync_error_150", "samples", 1},
    {"Onset error, real program, syncs of 500 ms", "sync_error_500", "samples", 1},
    {"Onset error, new instruments, 150 ms syncs", "first_notes_error_150", "samples", 1},
    {"Onset error, after 200 ms stalls", "recovered_200", "samples", 1},
    {"Notes lost or doubled in those stalls", "strays_200", "notes"},
    {"Touch on a label to its sound, mean", "label_delay", "ms", 50},
    {"The same, at worst", "label_delay_worst", "ms"},
    {"Slowest block of a label's drain", "drain_worst_ms", "ms", 1, "block_ms"},
    {"Slowest block of 12,288 starts at once", "late_crowd_worst_ms", "ms", 1, "block_ms"},
    {"Launch to first frame, full store", "first_frame", "ms", 500},
    {"Resident memory, full store", "resident", "MB", 150},
    {"Idle on the grid, under Xvfb", "idle_grid", "% of a core", 5},
    {"Idle with pulsing rings, under Xvfb", "idle_rings", "% of a core", 5},
};

class Collector final : public benchmark::ConsoleReporter {
public:
    Collector() : ConsoleReporter(OO_None) {}

    // The base class prints its usual lines first, then the same runs are kept by name. A later
    // run under the same name replaces the earlier value: both arguments of mixer end up under
    // "mixer", and only its reported core_1380 and core_64 stay apart.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The accumulated time is in seconds over all iterations, so 2 s over 50 iterations
            // becomes 40 ms each. It is wall-clock time whether or not the benchmark asked for
            // UseRealTime, and function_name carries no argument or option suffix, so the plain
            // names in the rows match.
            figures[run.run_name.function_name] =
                1000 * run.real_accumulated_time / static_cast<double>(run.iterations);
            for (const auto& [name, counter] : run.counters) figures[name] = counter.value;
        }
    }

    std::map<std::string, double> figures;
};

void print_table(const std::map<std::string, double>& figures) {
    fmt::print("\n{:<42}{:>10}{:>10}\n", "", "measured", "target");
    for (const Row& row : rows) {
        // A filtered run leaves figures out. Checking both names here keeps the at() calls below
        // from throwing.
        if (!figures.contains(row.figure) || (row.target_per && !figures.contains(row.target_per))) continue;
        const double value = figures.at(row.figure);
        // If whole_file_replace took 40 ms, a share of 0.1 gives a target of 4 ms.
        const double target = row.target * (row.target_per ? figures.at(row.target_per) : 1);
        // A target of 0 leaves its column blank and is never exceeded. The comparison uses
        // unrounded values, so 50.004 against 50 prints as 50.00 and is still marked over.
        fmt::print("{:<42}{:>10.2f}{:>10}  {}{}\n", row.what, value,
                   target > 0 ? fmt::format("{:.2f}", target) : "", row.unit,
                   target > 0 && value > target ? "  (over)" : "");
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    print_table(collector.figures);
}
