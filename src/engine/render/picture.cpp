/*
 * Makes smaller levels of a picture, and reads and writes pictures through the stb libraries, with
 * four bytes a pixel throughout.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

namespace kb {

Picture Picture::halved() const {
    Picture half(std::max(width / 2, 1), std::max(height / 2, 1));
    // A side of one pixel is not halved: its pixels are taken twice.
    const int right = width > 1 ? 1 : 0;
    // Steps within the row and to the next one. An odd last column or row is left out: a width of
    // 5 gives 2, from columns 0 to 3.
    const int below = height > 1 ? width : 0;
    for (int y = 0; y < half.height; ++y) {
        const Rgba8* row = &pixels[2 * y * width];
        for (int x = 0; x < half.width; ++x) {
            const Rgba8* corner = row + 2 * x;
            const Rgba8 quad[] = {corner[0], corner[right], corner[below], corner[below + right]};
            Rgba8& mean = half.at(x, y);
            for (auto channel : {&Rgba8::r, &Rgba8::g, &Rgba8::b, &Rgba8::a}) {
                // The sum is an int, so it cannot overflow a byte, and adding 2 rounds to the
                // nearest: a sum of 6 gives 2.
                mean.*channel = static_cast<std::uint8_t>(
                    (quad[0].*channel + quad[1].*channel + quad[2].*channel + quad[3].*channel + 2) / 4);
            }
        }
    }
    return half;
}

std::optional<Picture> Picture::load(const std::filesystem::path& png) {
    int columns = 0;
    int rows = 0;
    // Four channels are asked for whatever the file holds. The buffer belongs to stb, hence the
    // copy and the free.
    stbi_uc* bytes = stbi_load(png.c_str(), &columns, &rows, nullptr, sizeof(Rgba8));
    if (!bytes) return std::nullopt;
    Picture picture(columns, rows);
    std::memcpy(static_cast<void*>(picture.pixels.data()), bytes, picture.pixels.size() * sizeof(Rgba8));
    stbi_image_free(bytes);
    return picture;
}

bool Picture::save(const std::filesystem::path& png) const {
    return stbi_write_png(png.c_str(), width, height, sizeof(Rgba8), pixels.data(), 0) != 0;
}

}  // namespace kb
