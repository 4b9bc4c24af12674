#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/math/bounds.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace kb {

/// Packs small white figures, such as letters, into a few textures, so that many can be drawn at once.
class Atlas {
public:
    struct Tile {
        TexturePtr page;  ///< Null for an empty figure.
        Rect uv;
        Rect pixels;  ///< From the figure's origin. It includes a clear margin.
    };

    /// `margin` is the clear pixels round each figure; mipmaps need several, or neighbours bleed together.
    Atlas(int pageSize, int margin, bool mipmapped) : pageSize_(pageSize), margin_(margin), mipmapped_(mipmapped) {}

    /// The tile under that key; `draw` returns its Coverage and runs only if there is none yet.
    template <class Draw>
    const Tile& tile(std::uint64_t key, Draw&& draw) {
        const auto found = tiles_.find(key);
        return found != tiles_.end() ? found->second : tiles_[key] = add(draw());
    }

    int pageCount() const { return pageCount_; }
    /// Forgets every tile. Pages last for as long as something else holds them.
    void clear();

private:
    Tile add(const Coverage& figure);
    /// Finds room, on a new page if need be; returns the top left pixel.
    glm::ivec2 reserve(glm::ivec2 size);

    /// A row of figures of about the same height.
    struct Shelf {
        glm::ivec2 next;
        int height;
    };

    int pageSize_;
    int margin_;
    bool mipmapped_;
    std::unordered_map<std::uint64_t, Tile> tiles_;
    TexturePtr page_;
    std::vector<Shelf> shelves_;
    int pageCount_ = 0;
};

}  // namespace kb
