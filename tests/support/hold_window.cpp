// Preloaded into the real program, this holds it still between the claim on its song file and the first read
// of it: run() in main.cpp makes the window between the two. Where ZEMBLO_HOLD names a file, the program
// writes "<ZEMBLO_HOLD>.held" as it is about to make its window, and waits until the file ZEMBLO_HOLD is
// there; once it has put its first frame on the screen, it writes "<ZEMBLO_HOLD>.shown".

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

std::string hold() {
    const char* name = std::getenv("ZEMBLO_HOLD");
    return name ? name : "";
}

void mark(const std::string& name) {
    ::close(::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
}

/// The function that this library stands in front of.
template <typename Function>
Function* underlying(Function* /*ours*/, const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    if (const std::string name = hold(); !name.empty()) {
        mark(name + ".held");
        while (::access(name.c_str(), F_OK) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    static auto* const create = underlying(&SDL_CreateWindow, "SDL_CreateWindow");
    return create(title, x, y, w, h, flags);
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int numrects) {
    static auto* const update = underlying(&SDL_UpdateWindowSurfaceRects, "SDL_UpdateWindowSurfaceRects");
    const int result = update(window, rects, numrects);
    static std::atomic<bool> shown = false;
    if (const std::string name = hold(); !name.empty() && !shown.exchange(true)) mark(name + ".shown");
    return result;
}
