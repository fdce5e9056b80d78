#include <fmt/core.h>

#include <chrono>
#include <optional>

#include "figures.h"
#include "generator/generator.h"
#include "headless/memory_file.h"
#include "model/clearing.h"
#include "runtime/disk_file.h"
#include "support/opened_song.h"
#include "support/temp_folder.h"

namespace zemblo {

namespace {

/// Every slot before `last` filled with rhythm lines, and of `last` the piano alone: all, past the end.
std::string store_up_to(int last) {
    MemoryFile file(past_the_tutorial);
    OpenedSong opened(file);
    rt::SeededRandom random(1);
    for (const Slot slot : Slot::all()) {
        opened.go_to_slot(slot);
        for (const Instrument instrument : Instrument::all()) {
            build_line({LineRequest::Style::rhythm, 0, 0, int{instrument}}, random,
                       opened.song.grids[instrument]);
            if (int{slot} == last) break;
        }
        opened.song.screen_scroll();
        opened.save_slot();
        if (int{slot} == last) break;
    }
    return file.bytes;
}

}  // namespace

const std::string& full_store() {
    static const std::string text = store_up_to(Slot::count + 1);
    return text;
}

namespace {

struct StoreOnDisk {
    explicit StoreOnDisk(std::string_view text = full_store()) { file.replace({&text, 1}); }

    TempFolder folder;
    rt::DiskFile file{folder / SongStore::file_name};
};

void whole_file_replace(benchmark::State& state) {
    StoreOnDisk disk;
    const std::string_view text = full_store();
    while (state.KeepRunning()) disk.file.replace({&text, 1});
}
BENCHMARK(whole_file_replace)->UseRealTime();

/// What the frame thread spends on a tap's save: its sync runs beside.
void time_taps(benchmark::State& state, std::string_view text) {
    StoreOnDisk disk(text);
    OpenedSong opened(disk.file);
    opened.store.save_new();
    while (state.KeepRunning()) {
        opened.song.cycle_cell({7, 7});
        opened.store.save_new();
    }
}

void save_tap(benchmark::State& state) {
    time_taps(state, full_store());
}
BENCHMARK(save_tap)->UseRealTime();

void save_tap_small_store(benchmark::State& state) {
    time_taps(state, "");
}
BENCHMARK(save_tap_small_store)->UseRealTime();

/// A grid section as another tool might write it: `respelt` of its cells spelt "nan", the others as Zemblo
/// spells them, and `foreign` keys of its own after them.
std::string foreign_store(int respelt, int foreign) {
    std::string text = fmt::format("{}[grid11]\n", past_the_tutorial);
    int cells = 0;
    InstrumentGrid::for_each_position([&](int column, int row) {
        text += fmt::format("cell_{}_{}={}\n", column, row, cells++ < respelt ? "nan" : "0");
    });
    for (int key = 0; key < foreign; ++key) text += fmt::format("other_{}=1\n", key);
    return text;
}

// Every respelt cell takes another width, and its key comes before all the foreign ones.
double first_save_ms(const std::string& text) {
    StoreOnDisk disk(text);
    OpenedSong opened(disk.file);
    const auto start = std::chrono::steady_clock::now();
    opened.edit(7, 7);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A quarter of the section with a quarter of its cells respelt beside the whole: a save that moved every
// later value at each respelt one took sixteen times as long for the whole, a linear one takes four.
void first_save_foreign_section(benchmark::State& state) {
    const std::string quarter = foreign_store(grid_width * grid_height / 4, 75'000);
    const std::string whole = foreign_store(grid_width * grid_height, 300'000);
    double quarter_ms = 0;
    double whole_ms = 0;
    while (state.KeepRunning()) {
        quarter_ms += first_save_ms(quarter);
        whole_ms += first_save_ms(whole);
    }
    report(state, "first_save_foreign", whole_ms / static_cast<double>(state.iterations()));
    report(state, "first_save_growth", whole_ms / quarter_ms);
}
BENCHMARK(first_save_foreign_section)->Iterations(5);

/// What the frame thread spends on the first note of each instrument of the last song, which the file holds
/// the piano of alone: a section added at the end of a file of 13 MB, and a line that waits.
void save_first_note(benchmark::State& state) {
    StoreOnDisk disk(store_up_to(Slot::count));
    OpenedSong opened(disk.file);
    opened.go_to_slot(Slot::count);
    while (state.KeepRunning()) {
        opened.state.instrument = opened.state.instrument + 1;
        opened.store.load_new();
        opened.song.cycle_cell({7, 7});
        opened.store.save_new();
    }
}
BENCHMARK(save_first_note)->Iterations(22)->UseRealTime();

/// What the frame thread spends on the file that takes in the lines that wait, once every sync has ended: it
/// writes all of it beside the song file, and renames it over once its own sync has ended, beside the frames.
void stage_whole_file(benchmark::State& state) {
    StoreOnDisk disk;
    const std::string_view text = full_store();
    while (state.KeepRunning()) {
        disk.file.stage({&text, 1});
        disk.file.commit();
    }
}
BENCHMARK(stage_whole_file)->UseRealTime();

void save_paste(benchmark::State& state) {
    StoreOnDisk disk;
    OpenedSong opened(disk.file);
    while (state.KeepRunning()) {
        // Onto an empty page, a bar of chords and an empty bar by turns.
        opened.state.octave = opened.song.grid == Window{} ? 1 : 3;
        opened.model.clipboard.copy();
        opened.state.octave = 2;
        opened.model.clipboard.paste();
    }
}
BENCHMARK(save_paste)->UseRealTime();

void save_tempo_step(benchmark::State& state) {
    StoreOnDisk disk;
    OpenedSong opened(disk.file);
    for (int by = 1; state.KeepRunning(); by = -by) {
        opened.state.tempo.step(by);
        opened.store.save_new();
    }
}
BENCHMARK(save_tempo_step)->UseRealTime();

void open_store(benchmark::State& state) {
    StoreOnDisk disk;
    while (state.KeepRunning()) benchmark::DoNotOptimize(OpenedSong(disk.file).song.grid);
}
BENCHMARK(open_store)->UseRealTime();

// Nine switches, so that each is the first to its slot: the slow case.
void switch_slot(benchmark::State& state) {
    StoreOnDisk disk;
    OpenedSong opened(disk.file);
    while (state.KeepRunning()) opened.go_to_slot(opened.state.inisection + 1);
}
BENCHMARK(switch_slot)->Iterations(Slot::count - 1)->UseRealTime();

void clear_song(benchmark::State& state) {
    struct NoScreen final : Clearing::Host {
        void timeline_stop() override {}
        void whiten_icon(Instrument /*instrument*/) override {}
    } host;
    StoreOnDisk disk;
    OpenedSong opened(disk.file);
    Clearing clearing(opened.state, opened.song, opened.store, host);
    while (state.KeepRunning()) {
        clearing.clear(ClearWhich::song);
        state.PauseTiming();
        opened.go_to_slot(opened.state.inisection + 1);
        state.ResumeTiming();
    }
}
BENCHMARK(clear_song)->Iterations(Slot::count)->UseRealTime();

void generate(benchmark::State& state) {
    StoreOnDisk disk;
    OpenedSong opened(disk.file);
    rt::SeededRandom random(1);
    Generator generator(opened.state, opened.song, opened.store, opened.model.clipboard, random);
    while (state.KeepRunning()) generator.rhythm_key();
}
BENCHMARK(generate)->UseRealTime();

}  // namespace
}  // namespace zemblo
