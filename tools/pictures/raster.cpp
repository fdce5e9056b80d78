/*
 * Sizes a bitmap for a picture and renders the finished SVG into it: cairo wraps the pixels,
 * librsvg draws on them, and cairo writes the PNG. A failure to draw or write throws with the
 * file's name.
 */
#include "pictures/raster.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>

#include "host/owned.h"

namespace zemblo {

Bitmap blank_for(const rt::Picture& picture, double density) {
    // Rounding up keeps a partly covered last pixel: a width of 151.5 becomes 152.
    const rt::Rect inked = picture.inked_bounds({}, density);
    return {static_cast<int>(std::ceil(inked.width)), static_cast<int>(std::ceil(inked.height))};
}

// Cairo's pixels are laid out just as a Bitmap's are.
void write_png(const Drawing& drawing, Bitmap bitmap, const std::filesystem::path& file) {
    // The surface borrows the bitmap's pixels without copying, so the bitmap must outlive it; as a
    // parameter, it does.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface{cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.row(0)), CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
        bitmap.pitch())};
    const Owned<cairo_t, cairo_destroy> context{cairo_create(surface.get())};

    const std::string svg = drawing.svg();
    const RsvgRectangle whole{0, 0, static_cast<double>(bitmap.width()),
                              static_cast<double>(bitmap.height())};
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document{
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)};
    if (!document || !rsvg_handle_render_document(document.get(), context.get(), &whole, &error)) {
        // Whichever of the two calls failed has set the error, so there is a message to read.
        const Owned<GError, g_error_free> reason{error};
        throw std::runtime_error(fmt::format("cannot draw {}: {}", file.string(), reason->message));
    }
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

}  // namespace zemblo
