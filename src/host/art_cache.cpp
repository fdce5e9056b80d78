/*
 * Looks up each piece of art by all that determines its pixels, and makes it only on a miss.
 * Results are shared pointers, so a holder keeps its bitmap even after the cache has dropped it.
 * The owner calls trim to shed what is no longer in use.
 */
#include "host/art_cache.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

namespace zemblo {
namespace {

/// Backgrounds and tutorial pages are far over this, and only a few are on screen at a time.
constexpr int most_pixels_kept = 512 * 512;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] void cannot_use(const std::filesystem::path& file) {
    throw std::runtime_error(fmt::format("cannot use {}: {}", file.string(), SDL_GetError()));
}

Bitmap to_bitmap(SDL_Surface* surface) {
    Bitmap bitmap(surface->w, surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_ARGB8888, bitmap.row(0), bitmap.pitch()) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // Colour is multiplied by alpha here, before any resampling, so that transparent pixels do not
    // bleed their colour into the edges.
    bitmap.premultiply();
    return bitmap;
}

Bitmap load_picture(const std::filesystem::path& file) {
    const Surface surface{IMG_Load(file.c_str())};
    if (!surface) cannot_use(file);
    return to_bitmap(surface.get());
}

template <class Cache, class Make>
ArtCache::Art cached(Cache& cache, const typename Cache::key_type& key, Make make) {
    auto found = cache.find(key);
    // The bitmap is made before the entry is added, so a make that throws leaves nothing behind in
    // the cache.
    if (found == cache.end()) found = cache.emplace(key, std::make_shared<const Bitmap>(make())).first;
    return found->second;
}

}  // namespace

// The library is a member declared ahead of the fonts, so it starts before any font opens and
// quits after they have all closed.
ArtCache::FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) throw std::runtime_error(SDL_GetError());
}

ArtCache::ArtCache(std::filesystem::path assets) : assets_(std::move(assets)) {}

ArtCache::Art ArtCache::picture(const rt::Picture& picture, int frame, int width, int height) {
    return cached(pictures_, {&picture, frame, width, height}, [&] {
        return load_picture(assets_ / "pictures" / picture.file_name(frame)).resampled(width, height);
    });
}

ArtCache::Art ArtCache::box(int width, int height, int radius) {
    return cached(boxes_, {width, height, radius},
                  [&] { return Bitmap::rounded_box(width, height, radius); });
}

ArtCache::Art ArtCache::line(const rt::Font& font, int size, const std::string& text) {
    return cached(lines_, {&font, size, text}, [&] {
        const Surface surface{
            TTF_RenderUTF8_Blended(open_font(font, size), text.c_str(), {255, 255, 255, 255})};
        return surface ? to_bitmap(surface.get()) : Bitmap{};  // a line with no width has no surface
    });
}

TTF_Font* ArtCache::open_font(const rt::Font& font, int size) {
    // A failed open leaves an empty entry, which the next call finds and tries to fill again.
    auto& opened = fonts_[{&font, size}];
    if (!opened) {
        const std::filesystem::path file = assets_ / "fonts" / font.file_name;
        opened.reset(TTF_OpenFont(file.c_str(), size));
        if (!opened) cannot_use(file);
        TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    return opened.get();
}

void ArtCache::trim() {
    // A count of 1 means that the cache is the sole holder.
    const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
    std::erase_if(boxes_, unused);
    std::erase_if(lines_, unused);
    std::erase_if(pictures_, [&](const auto& entry) {
        // Small pictures stay even when unused: 512 by 512 is kept, while 1024 by 300, at 307,200
        // pixels, goes.
        return unused(entry) && entry.second->width() * entry.second->height() > most_pixels_kept;
    });
}

void ArtCache::clear() {
    // Fonts and pictures are loaded from their files again at the next request.
    fonts_.clear();
    pictures_.clear();
}

}  // namespace zemblo
