#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"

namespace kb {

class Assets;

/// How much of each pixel a figure covers, row by row from the top.
struct Coverage {
    glm::ivec2 size{0, 0};
    glm::ivec2 offset{0, 0};  ///< Of its bottom left corner from the figure's origin.
    std::vector<std::uint8_t> values;
};

/// A typeface. Its measures are in ems and free of hinting, so a text breaks into the same lines at any resolution.
class Font {
public:
    /// The game's typeface, which has Hangul and Latin letters.
    static std::shared_ptr<Font> shared(Assets& assets, bool bold);

    /// Throws Miss if the file holds no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    bool has(char32_t letter) { return metrics(letter).glyph != 0; }
    float advance(char32_t letter) { return metrics(letter).advance; }
    float kerning(char32_t left, char32_t right);

    struct Raster {
        float size = 16;      ///< Pixels an em.
        float shift = 0;      ///< To the right, a fraction of a pixel.
        float spread = 0;     ///< Pixels by which the letter is fattened all round, for an outline.
        bool hinted = false;  ///< Lines level strokes up with the pixels.
    };
    Coverage rasterise(char32_t letter, const Raster& raster);

private:
    struct Face;
    struct Metrics {
        unsigned glyph = 0;
        float advance = 0;
    };
    const Metrics& metrics(char32_t letter);

    std::unique_ptr<Face> face_;
    std::unordered_map<char32_t, Metrics> metrics_;
};

}  // namespace kb
