#include "host/sdl_library.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#include "host/owned.h"

namespace zemblo {

SdlLibrary::SdlLibrary() {
    // Pointer tells fingers from the mouse, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) throw std::runtime_error(SDL_GetError());
}

SdlLibrary::~SdlLibrary() {
    SDL_Quit();
}

std::filesystem::path data_folder(const char* app_name) {
    const Owned<char, SDL_free> path{SDL_GetPrefPath(nullptr, app_name)};
    if (!path)
        throw std::runtime_error(fmt::format("there is no folder to keep songs in: {}", SDL_GetError()));
    return path.get();
}

}  // namespace zemblo
