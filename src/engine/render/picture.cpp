#include "engine/render/picture.h"

#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

namespace kb {

std::optional<Picture> Picture::load(const std::filesystem::path& png) {
    int columns = 0;
    int rows = 0;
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
