#pragma once

#include <filesystem>

#include "host/bitmap.h"
#include "pictures/drawing.h"

namespace zemblo {

/// A clear bitmap for a picture, at `density` pixels to the canvas unit.
Bitmap blank_for(const rt::Picture& picture, double density);

/// Lays a drawing over the whole of a bitmap, and writes the result as a PNG file.
void write_png(const Drawing& drawing, Bitmap bitmap, const std::filesystem::path& file);

}  // namespace zemblo
