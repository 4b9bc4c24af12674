/*
 * Packs figures into square pages by rows, called shelves, that are stacked from the top and
 * filled from left to right. When neither a shelf nor the space below them has room, a new page
 * begins, while tiles already made keep the earlier page alive.
 */
#include "engine/ui/atlas.h"

#include <utility>

namespace kb {

void Atlas::clear() {
    tiles_.clear();
    // The shelves may stay, as the next reserve clears them when it makes a page.
    page_.reset();
    pageCount_ = 0;
}

Atlas::Tile Atlas::add(const Coverage& figure) {
    const glm::ivec2 size = figure.size + 2 * margin_;
    // Refusing what exceeds a page also ensures that reserve, which calls itself, finds room on a
    // fresh one.
    if (figure.values.empty() || size.x > pageSize_ || size.y > pageSize_) return {};
    const glm::ivec2 corner = reserve(size);

    Picture& picture = page_->edit();
    for (int y = 0; y < figure.size.y; ++y) {
        for (int x = 0; x < figure.size.x; ++x) {
            picture.at(corner.x + margin_ + x, corner.y + margin_ + y).a = figure.values[y * figure.size.x + x];
        }
    }
    // Picture rows count downwards but uv upwards: on a page of 256, a tile 20 high at row 40 has
    // its bottom at 196.
    const Vec2 bottomLeft(corner.x, pageSize_ - corner.y - size.y);
    const auto side = static_cast<float>(pageSize_);
    return {page_,
            {bottomLeft / side, (bottomLeft + Vec2(size)) / side},
            {figure.offset - margin_, figure.offset - margin_ + size}};
}

glm::ivec2 Atlas::reserve(glm::ivec2 size) {
    constexpr int kShelfStep = 8;  // pixels
    // Rounding up, as from 17 to 24, lets figures of similar height share a shelf.
    const int height = std::min((size.y + kShelfStep - 1) / kShelfStep * kShelfStep, pageSize_);
    if (!page_) {
        page_ = std::make_shared<Texture>(Picture(pageSize_, pageSize_, kClear));
        page_->keepsPicture = true;  // each new figure is added to what is there
        page_->repeats = false;
        page_->mipmapped = mipmapped_;
        shelves_.clear();
        ++pageCount_;
    }

    int used = 0;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.next.x + size.x <= pageSize_) {
            return std::exchange(shelf.next, shelf.next + glm::ivec2(size.x, 0));
        }
        used += shelf.height;
    }
    if (used + height > pageSize_) {
        page_.reset();
    } else {
        shelves_.push_back({{0, used}, height});
    }
    return reserve(size);
}

}  // namespace kb
