#pragma once

#include <filesystem>
#include <functional>

#include "pictures/raster.h"

namespace zemblo {

/// Bakes every frame of a picture from a recipe.
class Oven {
public:
    using Recipe = std::function<void(Drawing&, int frame)>;

    /// Pixels to the canvas unit: enough for a 4K display, and for a button that swells on a smaller one.
    static constexpr double fine = 1.5;
    /// For large, quiet shapes, which would be slow to load at more.
    static constexpr double plain = 1;
    /// For fills and gradients, which have no edge to blur.
    static constexpr double coarse = 0.125;

    Oven(std::filesystem::path sources, std::filesystem::path output)
        : sources_(std::move(sources)), output_(std::move(output)) {
        std::filesystem::create_directories(output_);
    }

    void bake(const rt::Picture& picture, const Recipe& recipe, double density = fine) const {
        for (int frame = 0; frame < picture.frames; ++frame) {
            Drawing drawing(sources_, picture);
            recipe(drawing, frame);
            write_png(drawing, blank_for(picture, density), output_ / picture.file_name(frame));
        }
    }

private:
    std::filesystem::path sources_;
    std::filesystem::path output_;
};

void bake_backings(const Oven& oven);
void bake_grids(const Oven& oven);
void bake_controls(const Oven& oven);
void bake_side_screens(const Oven& oven);

}  // namespace zemblo
