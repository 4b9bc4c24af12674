#pragma once

#include "engine/math/color.h"

namespace kb {

/// The materials that a vehicle is made of, in the order in which a part's slots hold them.
enum class Finish {
    Paint,
    Glass,
    TailLamp,  ///< Its texture says whether the brake and reversing lamps are lit.
    Matt,
    Gloss,
    Metal,
    Grille,
    Glow,     ///< Unlit.
    Details,  ///< The sheet of number plates and instruments.
};
inline constexpr int kFinishCount = static_cast<int>(Finish::Details) + 1;

/// What a face looks like. The colour goes into its vertices, so any number of coats share a few materials.
struct Coat {
    Finish finish = Finish::Paint;
    Color color = kWhite;
};

namespace coats {
inline constexpr Coat kPaint{Finish::Paint};
inline constexpr Coat kSeam{Finish::Paint, rgb(0x707070)};  ///< Soft, since a thin black line breaks up into dots.
inline constexpr Coat kGlass{Finish::Glass};
inline constexpr Coat kPlastic{Finish::Matt, rgb(0x232427)};
inline constexpr Coat kShadow{Finish::Matt, rgb(0x0b0b0c)};
inline constexpr Coat kRubber{Finish::Matt, rgb(0x1d1d1f)};
inline constexpr Coat kCabin{Finish::Matt, rgb(0x2e3035)};
inline constexpr Coat kPiano{Finish::Gloss, rgb(0x0d0e11)};  ///< Glossy black.
inline constexpr Coat kCarbon{Finish::Gloss, rgb(0x1e2024)};
inline constexpr Coat kChrome{Finish::Metal, rgb(0xe4e7ea)};
inline constexpr Coat kSteel{Finish::Metal, rgb(0x8b9096)};
inline constexpr Coat kGrille{Finish::Grille};
inline constexpr Coat kLampHousing{Finish::Gloss, rgb(0x20252d)};
inline constexpr Coat kRedHousing{Finish::Gloss, rgb(0x4a070b)};
}  // namespace coats

}  // namespace kb
