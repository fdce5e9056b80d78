#include <time.h>

#include <array>
#include <numeric>

#include "figures.h"
#include "headless/memory_file.h"
#include "playback/preview.h"
#include "playback/row_sound.h"
#include "runtime/random.h"
#include "support/onsets.h"

namespace zemblo {
namespace {

void master_grid_frame(benchmark::State& state) {
    MemoryFile file(full_store());
    DiscardedSound sound;
    RecordingClients clients;
    HeadlessApp app(file, sound, clients, {});
    app.tap("btn_mastergrid");
    app.tap("btn_play_all");
    while (state.KeepRunning()) app.run();
}
BENCHMARK(master_grid_frame);

/// What this thread has taken of a core so far: the share of a core is that, and not the time that other
/// processes keep it waiting.
double thread_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

/// Each iteration is a step at tempo 1 in which every voice starts again, rendered in the device's blocks.
void mixer(benchmark::State& state) {
    constexpr int step = rt::sample_rate / 12;
    const SampleSet samples = SampleSet::from_folder(ZEMBLO_ASSETS_DIR "/samples");
    rt::Mixer mixer;
    rt::Audio audio(mixer);
    audio.load_bank(1);
    std::vector<rt::Voice> voices(state.range(0));
    std::array<float, 250> block{};

    const double start = thread_seconds();
    while (state.KeepRunning()) {
        audio.begin_frame(mixer.rendered());
        for (int i = 0; i < std::ssize(voices); ++i) {
            const RowSound sound = row_sound(i, i / Instrument::count);
            audio.stop(voices[i]);
            voices[i] = audio.start(samples.at(i, sound.sample), 1, sound.pitch);
        }
        for (std::size_t done = 0; done < step; done += block.size()) mixer.render(block);
    }
    const double played = static_cast<double>(mixer.rendered()) / rt::sample_rate;
    report(state, fmt::format("core_{}", voices.size()), 100 * (thread_seconds() - start) / played);
}
BENCHMARK(mixer)->Arg(1380)->Arg(64);

/// Every voice that the mixer has room for, sounding from long samples, and dense steps that a stall of the
/// frames has left in the queue.
class Crowd {
public:
    static constexpr rt::SampleTime stalled_frames = 12;
    static constexpr int starts_per_frame = 200;

    Crowd() {
        voices_.prepare();
        // The kits' sounds are short, and would end before they are stopped.
        for (const Instrument instrument : Instrument::all()) {
            for (int row = 0; is_pitched(instrument) && row < grid_height; ++row)
                rows_.emplace_back(instrument, row);
        }
    }

    /// Every voice sounds while the frames stand still for twelve frames' time. Then those frames run at
    /// once, and their steps wait in the queue; the present is the frame after them.
    void stall() {
        const rt::SampleTime start = mixer_.rendered();
        audio_.begin_frame(start);
        for (std::size_t i = 0; i < rt::Mixer::voice_limit; ++i) start_a_row(false);
        play_until(start + stalled_frames * rt::samples_per_frame);
        for (rt::SampleTime frame = 0; frame < stalled_frames; ++frame) {
            audio_.begin_frame(start + frame * rt::samples_per_frame);
            for (int i = 0; i < starts_per_frame; ++i) start_a_row(true);
        }
        audio_.begin_frame(start + stalled_frames * rt::samples_per_frame);
    }

    /// Steps of every row, as many as asked, due together in the present frame.
    void start_rows(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) start_a_row(true);
    }

    /// As a note label plays it.
    void play_a_label() {
        preview_.timeline_play_once_new();
        preview_.play_beat_inst_once_new(0, first_row(state_.octave));
    }

    /// In seconds of this thread, until all that the stall queued is due.
    double slowest_block() {
        const rt::SampleTime all_due =
            mixer_.rendered() + rt::Mixer::lead + stalled_frames * rt::samples_per_frame;
        double slowest = 0;
        while (mixer_.rendered() < all_due) {
            const double before = thread_seconds();
            mixer_.render(block_);
            slowest = std::max(slowest, thread_seconds() - before);
        }
        return slowest;
    }

    void silence() {
        voices_.stop_all();
        play_until(mixer_.rendered() + rt::Mixer::lead + rt::Mixer::fade);
    }

private:
    struct Unlit final : LightShow {
        void icon_colours(Instrument /*instrument*/, PitchClass /*note*/) override {}
    };

    /// A step stops the note that the row's slot holds; the first notes sound on beside each other.
    void start_a_row(bool stopping) {
        const auto [instrument, row] = rows_[next_row_++ % rows_.size()];
        if (stopping) voices_.stop_voice(instrument, row);
        voices_.start_note(instrument, row);
    }

    void play_until(rt::SampleTime time) {
        while (mixer_.rendered() < time) mixer_.render(block_);
    }

    rt::Mixer mixer_;
    rt::Audio audio_{mixer_};
    const SampleSet samples_ = SampleSet::from_folder(ZEMBLO_ASSETS_DIR "/samples");
    AppState state_;
    Unlit unlit_;
    Voices voices_{state_, audio_, samples_, unlit_};
    Preview preview_{state_, voices_, audio_};
    std::vector<std::pair<Instrument, int>> rows_;
    std::size_t next_row_ = 0;
    std::array<float, AudioDevice::block> block_{};
};

/// Each iteration is a label's note after a stall, which takes along all that the stall queued, in the block
/// that follows it.
void label_drain(benchmark::State& state) {
    Crowd crowd;
    double slowest = 0;
    while (state.KeepRunning()) {
        crowd.stall();
        crowd.play_a_label();
        slowest = std::max(slowest, crowd.slowest_block());
        crowd.silence();
    }
    report(state, "drain_worst_ms", 1000 * slowest);
    report(state, "block_ms", 1000.0 * AudioDevice::block / rt::sample_rate);
}
BENCHMARK(label_drain)->Iterations(10);

/// Each iteration is a frame, late after a stall, that starts three times as many voices as there is room
/// for, all due in one block: every start at the limit silences the oldest voice to make room.
void late_crowd(benchmark::State& state) {
    Crowd crowd;
    double slowest = 0;
    while (state.KeepRunning()) {
        crowd.stall();
        crowd.start_rows(3 * rt::Mixer::voice_limit);
        slowest = std::max(slowest, crowd.slowest_block());
        crowd.silence();
    }
    report(state, "late_crowd_worst_ms", 1000 * slowest);
}
BENCHMARK(late_crowd)->Iterations(10);

void rendered_timing(benchmark::State& state) {
    double worst = 0;
    while (state.KeepRunning()) {
        for (int twentieths = 1; twentieths <= 20; ++twentieths) {
            const Tempo tempo{twentieths / 20.0};
            MemoryFile file(metronome_song(tempo));
            rt::Mixer mixer;
            RecordingClients clients;
            HeadlessApp app(file, mixer, clients, {});
            app.press("btn_play_all");
            app.run(static_cast<int>(170 * samples_per_step(tempo) / rt::samples_per_frame));
            worst =
                std::max(worst, worst_onset_error(onsets(render_up_to(app, mixer)), samples_per_step(tempo)));
        }
    }
    report(state, "rendered_error", worst);
}
BENCHMARK(rendered_timing)->Iterations(1);

/// Each iteration is a touch at a random moment within a frame, with the device rendering its blocks between
/// the frames, timed from the touch to the first sample of its note.
void label_preview(benchmark::State& state) {
    MemoryFile file(past_the_tutorial);
    rt::Mixer mixer;
    RecordingClients clients;
    HeadlessApp app(file, mixer, clients, {});
    DeviceBlocks device(app, mixer);
    rt::SeededRandom random(1);
    const rt::Point label = app.place_of("note_ind_12");
    std::vector<double> delays;

    while (state.KeepRunning()) {
        const rt::SampleTime touched = app.now() + random.below(rt::samples_per_frame);
        device.play_until(touched);
        app.touch_down(label);
        app.touch_up(label);
        device.play_until(touched + rt::sample_rate / 2);
        const auto heard = onsets(device.heard().subspan(touched)).at(0);
        delays.push_back(1000.0 * static_cast<double>(heard) / rt::sample_rate);
    }
    report(state, "label_delay",
           std::reduce(delays.begin(), delays.end()) / static_cast<double>(delays.size()));
    report(state, "label_delay_worst", std::ranges::max(delays));
}
BENCHMARK(label_preview)->Iterations(200);

}  // namespace
}  // namespace zemblo
