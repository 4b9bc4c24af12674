#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text_layout.h"

/// The interface's one visual language: translucent dark rounded panels and a single accent colour.
namespace kb::theme {

inline constexpr Color kAccent = rgb(0xffc533);
inline constexpr Color kInk = rgb(0xf5f7fa);
inline constexpr Color kFaintInk = rgb(0xaab4c2);
inline constexpr Color kInkOnAccent = rgb(0x1b1f27);
inline constexpr Color kBackdrop = rgb(0x05080d, 0.55f);

inline constexpr Shape kPanel{rgb(0x121822, 0.86f), 18, kWhite.withAlpha(0.12f), 1};
/// For controls that stand directly over the world.
inline constexpr Shape kHudButton{rgb(0x121822, 0.6f), 16, kWhite.withAlpha(0.28f), 1.5f};
inline constexpr Shape kButton{rgb(0x364152, 0.92f), 12, kWhite.withAlpha(0.14f), 1};
inline constexpr Shape kAccentButton{kAccent, 12};
inline constexpr Shape kTrack{rgb(0x566173), Shape::kRound};
inline constexpr Shape kFilledTrack{kAccent, Shape::kRound};
inline constexpr Shape kKnob{kInk, Shape::kRound, kBlack.withAlpha(0.18f), 1};

inline constexpr TextStyle kTitle{.size = 34, .bold = true, .color = kInk};
inline constexpr TextStyle kBody{.size = 24, .color = kInk};
inline constexpr TextStyle kLabel{.size = 24, .align = kMiddleLeft, .color = kInk};
inline constexpr TextStyle kCaption{.size = 18, .color = kFaintInk};
inline constexpr TextStyle kButtonText{.size = 24, .bold = true, .color = kInk, .lineSpacing = 1.15f};
/// For words that stand directly over the world.
inline constexpr TextStyle kHudText{.size = 26, .bold = true, .color = kInk, .outline = rgb(0x121822, 0.85f)};

}  // namespace kb::theme
