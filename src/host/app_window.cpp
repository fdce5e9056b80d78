#include "host/app_window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

#include "host/sdl_library.h"

namespace zemblo {
namespace {

/// A signal can land on any thread, and then does not end the main thread's wait.
constexpr int longest_wait_ms = 100;

void start_video() {
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    const char* asked_for = SDL_getenv("SDL_VIDEODRIVER");

    // With no display SDL falls back on a driver that shows nothing, and the user would wait for a window.
    if (!started || (shows_nothing(driver) && (!asked_for || !*asked_for))) {
        throw std::runtime_error(
            "there is no display to open a window on. To run without one, use xvfb-run or set "
            "SDL_VIDEODRIVER=dummy");
    }
    // X11 takes our pixels through shared memory. Going by way of OpenGL would only cost time.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

void wake_main_thread() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

}  // namespace

AppWindow::AppWindow(const char* title, const WindowOptions& options, const std::filesystem::path& icon) {
    start_video();
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Rect area{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
    // Only a window manager makes a window full screen. With none (a kiosk, a bare X server) the window
    // keeps the size it was made with, so it is made the size of the screen.
    if (options.fullscreen && SDL_GetDisplayBounds(0, &area) != 0) {
        throw std::runtime_error(fmt::format("cannot measure the screen: {}", SDL_GetError()));
    }
    window_.reset(SDL_CreateWindow(title, area.x, area.y, area.w, area.h, flags));
    if (!window_) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));

    SDL_SetWindowMinimumSize(window_.get(), least_width, least_height);
    const Owned<SDL_Surface, SDL_FreeSurface> picture{IMG_Load(icon.c_str())};
    SDL_SetWindowIcon(window_.get(), picture.get());
    SDL_StopTextInput();  // or a tablet would bring up its keyboard
}

rt::Size AppWindow::display() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

rt::Size AppWindow::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void AppWindow::run(rt::FrameLoop& loop, AudioDevice& audio, Painter& painter, const Ending& ending) {
    FrameThread frames(loop, audio, wake_main_thread);
    while (true) {
        // Asked before the events are taken, so that a tap made just before the end still counts.
        const bool due = ending.due();
        bool disturbed = false;
        SDL_Event event;
        for (bool got = SDL_WaitEventTimeout(&event, due ? 0 : longest_wait_ms); got;
             got = SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) frames.post(ending.on_close);
            if (event.type == SDL_WINDOWEVENT) {
                frames.resize(display());
                disturbed |= event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
            }
            if (const auto touch = pointer_.translate(event, size(), display())) frames.touch(*touch);
        }
        if (due) {
            ending.on_end();
            return;
        }

        std::vector<PixelArea> changed;
        if (const auto list = frames.take_new_list()) changed = painter.paint(*list);
        if (disturbed) changed = {painter.image().area()};
        if (!changed.empty()) present(painter.image(), changed);
    }
}

void AppWindow::present(const Bitmap& image, std::span<const PixelArea> areas) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) throw std::runtime_error(fmt::format("cannot draw in the window: {}", SDL_GetError()));

    std::vector<SDL_Rect> updated;
    for (const PixelArea changed : areas) {
        // While the window is being resized, the image is a frame behind it.
        const PixelArea area = changed & PixelArea{0, 0, surface->w, surface->h};
        if (area.empty()) continue;
        auto* corner = static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t{area.top} * surface->pitch +
                       std::ptrdiff_t{area.left} * surface->format->BytesPerPixel;
        SDL_ConvertPixels(area.width(), area.height(), SDL_PIXELFORMAT_XRGB8888,
                          image.row(area.top) + area.left, image.pitch(), surface->format->format, corner,
                          surface->pitch);
        updated.push_back({area.left, area.top, area.width(), area.height()});
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), updated.data(), static_cast<int>(updated.size()));
}

}  // namespace zemblo
