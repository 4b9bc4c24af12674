#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kb {

// clang-format off
enum class Key : std::uint8_t {
    None,  ///< Never pressed: for a key that a scene leaves unset.
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, PageUp, PageDown, Home, End,
    Space, Return, Escape, Tab, Backspace, Delete,
    Comma, Period, Semicolon, Slash, Minus, Equals, LeftBracket, RightBracket, Backquote,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    MouseLeft, MouseRight, MouseMiddle,
};
// clang-format on
inline constexpr int kKeyCount = static_cast<int>(Key::MouseMiddle) + 1;

constexpr Key digitKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + digit);
}

/// By SDL's name for it ("A", "1", ",", "Left Shift"), in any case. Punctuation may also be spelled out ("Comma"), and
/// a phone's back key is Escape.
std::optional<Key> keyNamed(std::string_view name);
/// What is printed on the key, to show to the player.
std::string_view keyLabel(Key key);

}  // namespace kb
