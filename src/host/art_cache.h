#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "host/bitmap.h"
#include "host/owned.h"
#include "runtime/picture.h"

namespace zemblo {

/// Makes pictures, boxes and lines of text at the exact size in pixels at which they are drawn, and keeps
/// them. That is what makes the canvas sharp at any scale. A file that cannot be used throws, naming it.
class ArtCache {
public:
    using Art = std::shared_ptr<const Bitmap>;

    explicit ArtCache(std::filesystem::path assets);

    Art picture(const rt::Picture& picture, int frame, int width, int height);
    Art box(int width, int height, int radius);
    /// In white, as tall as the font's line.
    Art line(const rt::Font& font, int size, const std::string& text);

    /// Lets go of the text and the large art that nobody else holds.
    void trim();
    void clear();

private:
    struct FontLibrary {
        FontLibrary();
        FontLibrary(const FontLibrary&) = delete;
        ~FontLibrary() { TTF_Quit(); }
    };

    TTF_Font* open_font(const rt::Font& font, int size);

    std::filesystem::path assets_;
    FontLibrary font_library_;
    std::map<std::tuple<const rt::Font*, int>, Owned<TTF_Font, TTF_CloseFont>> fonts_;
    std::map<std::tuple<const rt::Picture*, int, int, int>, Art> pictures_;
    std::map<std::tuple<int, int, int>, Art> boxes_;
    std::map<std::tuple<const rt::Font*, int, std::string>, Art> lines_;
};

}  // namespace zemblo
