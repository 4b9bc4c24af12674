#pragma once

// The values of a signal's `vPos`. Readers compare them for equality; on the course they are also texture offsets.

namespace kb {

/// A general (Ilban) light, which gives the left turn a phase of its own.
namespace GeneralPhase {
inline constexpr float kGreen = 0.21f;
inline constexpr float kRedYellow = 0.01f;
inline constexpr float kLeftArrow = 0.415f;
inline constexpr float kYellow = 0.6f;
inline constexpr float kRed = 0.79f;
}  // namespace GeneralPhase

/// A simultaneous (DongSi) light, which shows the left arrow together with green; also the course's light.
namespace SimultaneousPhase {
inline constexpr float kGo = 0.345f;
inline constexpr float kYellow = 0.56f;
inline constexpr float kRed = 0.78f;
}  // namespace SimultaneousPhase

/// The lights of a T-junction.
namespace TeePhase {
inline constexpr float kGo = 0.125f;
inline constexpr float kYellow = 0.415f;
inline constexpr float kRed = 0.71f;
}  // namespace TeePhase

namespace WalkPhase {
inline constexpr float kWalk = 0;
inline constexpr float kWait = 0.5f;
}  // namespace WalkPhase

}  // namespace kb
