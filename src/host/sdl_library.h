#pragma once

#include <string>
#include <string_view>

namespace zemblo {

/// Holds SDL open. It leaves signals alone: a quit event means that the user has closed the window.
class SdlLibrary {
public:
    SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    ~SdlLibrary();
};

/// Whether a video driver shows nothing to the user: SDL falls back on one when there is no display.
bool shows_nothing(std::string_view video_driver);

/// Shows a message in a box of its own, and waits for the user to close it. Only where there is a display to
/// show it on. The box goes with the process, however that ends.
void show_message_box(const char* title, const std::string& message);

}  // namespace zemblo
