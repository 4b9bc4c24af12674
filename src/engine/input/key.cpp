/*
 * Translates between keys and text by searching small constant tables. Reading a name tries the
 * main names first and the extra spellings after them, while showing a key tries the special
 * labels first and falls back on its main name. The returned views point to string literals, so
 * they stay valid for the whole run.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace kb {
namespace {

using NamedKey = std::pair<Key, std::string_view>;

// clang-format off
/// In the order of the enumeration.
constexpr std::string_view kNames[] = {
    "",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Left", "Right", "Up", "Down", "PageUp", "PageDown", "Home", "End",
    "Space", "Return", "Escape", "Tab", "Backspace", "Delete",
    ",", ".", ";", "/", "-", "=", "[", "]", "`",
    "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt",
    "Mouse Left", "Mouse Right", "Mouse Middle",
};
// clang-format on
static_assert(std::size(kNames) == kKeyCount);

// Further spellings that are accepted when reading; keyLabel does not use them.
constexpr NamedKey kOtherNames[] = {
    {Key::Comma, "Comma"},         {Key::Period, "Period"},  {Key::Semicolon, "Semicolon"},
    {Key::Return, "Keypad Enter"}, {Key::Escape, "AC Back"},
};

// Only keys whose label differs from their main name need an entry.
constexpr NamedKey kLabels[] = {
    {Key::Left, "←"}, {Key::Right, "→"}, {Key::Up, "↑"}, {Key::Down, "↓"}, {Key::Return, "Enter"}, {Key::Escape, "Esc"},
};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::optional<Key> keyNamed(std::string_view name) {
    // Starts past None, so no name can yield it.
    for (int i = 1; i < kKeyCount; ++i) {
        if (sameIgnoringCase(name, kNames[i])) return static_cast<Key>(i);
    }
    for (const auto& [key, otherName] : kOtherNames) {
        if (sameIgnoringCase(name, otherName)) return key;
    }
    return std::nullopt;
}

std::string_view keyLabel(Key key) {
    const auto special = std::ranges::find(kLabels, key, &NamedKey::first);
    return special != std::end(kLabels) ? special->second : kNames[static_cast<int>(key)];
}

}  // namespace kb
