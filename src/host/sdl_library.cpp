#include "host/sdl_library.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace zemblo {
namespace {

pid_t box_owner = 0;

/// On X11, SDL draws a message box in a child process. Were we ended while the box is up, the child would
/// live on, and its box stay on the screen with nobody to answer it.
void die_with_box_owner() {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != box_owner) _exit(EXIT_FAILURE);  // we went before it could ask
}

}  // namespace

SdlLibrary::SdlLibrary() {
    // Pointer tells fingers from the mouse, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) throw std::runtime_error(SDL_GetError());
}

SdlLibrary::~SdlLibrary() {
    SDL_Quit();
}

bool shows_nothing(std::string_view video_driver) {
    return video_driver == "offscreen" || video_driver == "dummy" || video_driver == "evdev";
}

void show_message_box(const char* title, const std::string& message) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    if (!shows_nothing(SDL_GetCurrentVideoDriver())) {
        // For every child forked from now on. A box comes only as the program ends, so no other will be.
        static std::once_flag watching;
        std::call_once(watching, [] {
            box_owner = ::getpid();
            ::pthread_atfork(nullptr, nullptr, die_with_box_owner);
        });
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message.c_str(), nullptr);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace zemblo
