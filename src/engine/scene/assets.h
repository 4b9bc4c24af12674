#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace kb {

class Texture;
struct Picture;

/// Shares meshes, textures, materials and clips by name, so that each is made once however many objects use it.
class Assets {
public:
    /// The asset of that type and name; `make` returns a shared pointer to it and runs only if there is none yet.
    template <class T, class Make>
    std::shared_ptr<T> get(std::string_view name, Make&& make) {
        Key key{typeid(T), name};
        if (const auto found = assets_.find(key); found != assets_.end()) {
            return std::static_pointer_cast<T>(found->second);
        }
        std::shared_ptr<T> asset = make();
        assets_[std::move(key)] = std::const_pointer_cast<std::remove_const_t<T>>(asset);
        return asset;
    }

    /// The picture drawn in assets/art/<name>.svg. Throws Miss if there is none.
    std::shared_ptr<Texture> art(std::string_view name);
    /// Its pixels, read afresh: a texture that has been drawn no longer holds them.
    static Picture artPicture(std::string_view name);

    /// Frees every asset that nothing else holds.
    void releaseUnused();
    std::size_t count() const { return assets_.size(); }

private:
    using Key = std::pair<std::type_index, std::string>;
    std::map<Key, std::shared_ptr<void>> assets_;
};

/// Where the build put a file of assets/.
std::filesystem::path assetPath(std::string_view relative);

}  // namespace kb
