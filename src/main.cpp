#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <regex>
#include <system_error>

#include "build_settings.h"
#include "composer/app.h"
#include "composer/look.h"
#include "composer/pictures.h"
#include "host/app_window.h"
#include "host/asset_folder.h"
#include "host/data_folder.h"
#include "host/desktop.h"
#include "host/end_signals.h"
#include "host/local_admob.h"
#include "host/local_chartboost.h"
#include "host/local_facebook.h"
#include "host/measurement_client.h"
#include "host/sdl_library.h"
#include "runtime/disk_file.h"

namespace zemblo {
namespace {

// Not fmt::print, which throws if the standard error cannot be written.
void log_line(std::string_view line) {
    std::fputs(fmt::format("zemblo: {}\n", line).c_str(), stderr);
}

void parse_size(const std::string& text, WindowOptions& options) {
    constexpr int longest_side = 8192;
    std::smatch size;
    if (std::regex_match(text, size, std::regex("([0-9]{1,5})x([0-9]{1,5})"))) {
        options.width = std::stoi(size[1]);
        options.height = std::stoi(size[2]);
        if (options.width >= AppWindow::least_width && options.height >= AppWindow::least_height &&
            std::max(options.width, options.height) <= longest_side) {
            return;
        }
    }
    throw CLI::ValidationError("--size",
                               fmt::format("expected a size from {0}x{1} to {2}x{2}", AppWindow::least_width,
                                           AppWindow::least_height, longest_side));
}

/// Told on the screen too: started from a desktop, it would otherwise seem to do nothing.
[[noreturn]] void cannot_start(const std::string& message) {
    show_message_box("Zemblo", fmt::format("Zemblo cannot start: {}.", message));
    throw std::runtime_error(message);
}

std::filesystem::path songs_folder() try {
    return data_folder("zemblo");
} catch (const std::exception& error) {
    cannot_start(error.what());
}

/// Why another copy, or the folder, keeps this one from the songs: nothing if it may run on them. A refused
/// claim keeps nothing, as its box may stay up long after the copy that holds the songs has ended.
std::optional<std::string> claim(rt::DiskFile& song_file) try {
    if (const auto holder = song_file.claim())
        return fmt::format("another copy is already running on {}", holder->string());
    return std::nullopt;
} catch (const std::system_error& error) {
    return error.what();
}

int run(const WindowOptions& options) {
    std::signal(SIGPIPE, SIG_IGN);  // whoever reads the log may leave
    end_at_once_on_signals();
    const SdlLibrary sdl;
    rt::DiskFile song_file(songs_folder() / SongStore::file_name);
    if (const std::optional<std::string> refusal = claim(song_file)) cannot_start(*refusal);
    song_file.clear_leftovers();

    const std::filesystem::path assets = find_assets();
    verify_assets(assets);
    const SampleSet samples = SampleSet::from_folder(assets / "samples");
    AppWindow window("Zemblo", options, assets / "pictures" / pictures::stamp.file_name(0));
    Painter painter(assets, look::night);

    const ServiceSettings settings = build_settings();
    rt::Cards cards(look::card_style);
    MeasurementClient analytics(settings.analytics_collector, log_line);
    LocalAdMob admob(cards, look::card_style);
    LocalChartboost chartboost(cards);
    LocalFacebook facebook(cards);
    Desktop desktop(log_line);

    const EndSignals signals;  // from here on there is work to settle
    rt::Mixer mixer;
    rt::SeededRandom random(std::chrono::system_clock::now().time_since_epoch().count());
    App app(window.display(), song_file, mixer, samples, random, cards, settings,
            {analytics, admob, chartboost, facebook, desktop, log_line});
    app.frames().add_service(admob);
    app.frames().add_service(facebook);

    AudioDevice audio(mixer, [&cards] {
        log_line("no sound device; going on in silence");
        cards.show(
            {"No sound", "Zemblo has no sound device to play on. You can go on composing in silence."});
    });
    // A write or a sync that the device never answers would hold up the end for ever: the system is left to
    // end the thread that waits on it, with the rest.
    const auto leave = [](bool saved) { std::_Exit(saved ? EXIT_SUCCESS : EXIT_FAILURE); };
    std::atomic<bool> closing = false;
    const bool saved = app.run([&] {
        window.run(app.frames(), audio, painter,
                   {.on_close = [&] { app.ask_to_close([&] { closing = true; }); },
                    .due = [&] { return closing || signals.caught(); },
                    .on_end = [&] { app.begin_end(leave); }});
    });
    if (app.device_silent()) leave(saved);
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace zemblo

int main(int argc, char** argv) try {
    zemblo::WindowOptions options;
    CLI::App command_line("Zemblo, a touch music composer", "zemblo");
    command_line
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { zemblo::parse_size(text, options); },
            fmt::format("The window's size (default {}x{})", options.width, options.height))
        ->type_name("WxH");
    command_line.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    command_line.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(command_line, argc, argv);

    return zemblo::run(options);
} catch (const std::exception& error) {
    zemblo::log_line(error.what());
    return EXIT_FAILURE;
}
