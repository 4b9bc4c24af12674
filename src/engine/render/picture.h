#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/math/color.h"

namespace kb {

/// Pixels in memory, row by row from the top, with straight alpha.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;

    Picture() = default;
    Picture(int columns, int rows, Color fill = kWhite) : width(columns), height(rows), pixels(columns * rows, fill) {}

    /// Each pixel is `shade(uv)`, a Color, with uv running from the bottom left (0, 0) to the top right (1, 1).
    template <class Shade>
    static Picture generate(int columns, int rows, Shade shade) {
        Picture picture(columns, rows);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x)
                picture.at(x, y) = shade(Vec2((x + 0.5f) / columns, 1 - (y + 0.5f) / rows));
        }
        return picture;
    }

    Rgba8& at(int x, int y) { return pixels[y * width + x]; }
    Rgba8 at(int x, int y) const { return pixels[y * width + x]; }

    /// The next smaller level of a mipmap: half as wide and as high, rounded down but at least one pixel, each pixel
    /// the mean of the two by two (or two, or one) that it covers. Means of straight alpha fringe; of premultiplied,
    /// not.
    Picture halved() const;

    static std::optional<Picture> load(const std::filesystem::path& png);
    [[nodiscard]] bool save(const std::filesystem::path& png) const;
};

}  // namespace kb
