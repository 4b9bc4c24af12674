/*
 * Loads pictures from the assets folder, shares them as textures and drops those no longer in use.
 */
#include "engine/scene/assets.h"

#include <fmt/core.h>

#include "engine/render/texture.h"
#include "engine/scene/miss.h"

namespace kb {

std::shared_ptr<Texture> Assets::art(std::string_view name) {
    return get<Texture>(name, [name] { return std::make_shared<Texture>(artPicture(name)); });
}

Picture Assets::artPicture(std::string_view name) {
    std::optional<Picture> picture = Picture::load(assetPath(fmt::format("art/{}.png", name)));
    if (!picture) throw Miss(fmt::format("no art \"{}\"", name));
    return std::move(*picture);
}

// A use count of 1 means that only the map still holds the asset. Passes repeat until one frees
// nothing.
void Assets::releaseUnused() {
    // Freeing a material may leave its textures unused in turn.
    while (std::erase_if(assets_, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

std::filesystem::path assetPath(std::string_view relative) {
    // The path starts from the running executable, not the working directory, and relies on
    // Linux's /proc.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets" / relative;
}

}  // namespace kb
