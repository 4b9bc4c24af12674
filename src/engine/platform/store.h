#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace kb {

/// The name of a stored setting, and the type of its value: int, float or std::string.
template <class T>
struct StoreKey {
    std::string_view name;
};

class StoreFile;

/// The settings store: all that outlives a scene. A value is on disk by the time set() returns. If the disk refuses,
/// the store says so once and carries on in memory, leaving the file as it was.
class Store {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// An empty path keeps everything in memory. A damaged file is set aside under another name.
    explicit Store(const std::filesystem::path& file = {});
    ~Store();

    /// A key never written, or written with another type, reads as 0 or the empty text; so does a real that is not a
    /// finite number.
    template <class T>
    T get(StoreKey<T> key) const {
        const auto found = values_.find(key.name);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        if constexpr (std::is_same_v<T, float>) {
            if (value && !std::isfinite(*value)) value = nullptr;
        }
        return value ? *value : T{};
    }
    template <class T>
    void set(StoreKey<T> key, std::type_identity_t<T> value) {
        write(key.name, std::move(value));
    }

private:
    void open(const std::filesystem::path& file);
    void write(std::string_view name, Value value);
    void giveUpFile(std::string_view reason);

    Values values_;
    std::filesystem::path path_;
    std::unique_ptr<StoreFile> file_;
};

}  // namespace kb
