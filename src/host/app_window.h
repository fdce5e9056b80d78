#pragma once

#include <SDL_video.h>

#include <functional>
#include <span>

#include "host/frame_thread.h"
#include "host/owned.h"
#include "host/painter.h"
#include "host/pointer.h"

namespace zemblo {

struct WindowOptions {
    int width = 1366;
    int height = 768;
    bool fullscreen = false;
};

/// How a run of the window comes to its end.
struct Ending {
    std::function<void()> on_close;  ///< On the frames' thread, when the user closes the window.
    std::function<bool()> due;       ///< Asked on the main thread, which ends the run when it holds.
    /// On the main thread, once the end is due and before the frames stop, which a write may hold up.
    std::function<void()> on_end;
};

/// The program's window. It belongs to the main thread.
class AppWindow {
public:
    static constexpr int least_width = 480;
    static constexpr int least_height = 270;

    /// Throws if there is no display to open it on.
    AppWindow(const char* title, const WindowOptions& options, const std::filesystem::path& icon);

    /// The drawable area, in pixels.
    rt::Size display() const;

    /// Feeds the frames with touches and shows what they draw, until the end is due.
    void run(rt::FrameLoop& loop, AudioDevice& audio, Painter& painter, const Ending& ending);

private:
    rt::Size size() const;
    void present(const Bitmap& image, std::span<const PixelArea> areas);

    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Pointer pointer_;
};

}  // namespace zemblo
