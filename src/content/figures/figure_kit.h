#pragma once

#include <string>

#include "engine/animation/humanoid.h"
#include "engine/math/color.h"

namespace kb {

/// A figure's measurements standing, in metres; the bones' places follow from them.
struct Build {
    float hipHeight = 0.98f;  ///< The hips bone, above the soles.
    float hipWidth = 0.19f;   ///< Between the hip joints.
    float shoulderWidth = 0.38f;
    float thigh = 0.44f;
    float shin = 0.43f;
    float ankle = 0.075f;  ///< Above the sole.
    float waist = 0.1f;    ///< From the hips bone to the spine's.
    float spine = 0.2f;
    float chest = 0.2f;  ///< Up to the neck's base.
    float neck = 0.1f;
    float upperArm = 0.31f;
    float forearm = 0.265f;
    float girth = 1;  ///< Scales the widths of the trunk and limbs.
};

/// The same build with every length and every width between joints scaled.
constexpr Build scaled(const Build& build, float length, float width, float girth) {
    return {.hipHeight = build.hipHeight * length,
            .hipWidth = build.hipWidth * width,
            .shoulderWidth = build.shoulderWidth * width,
            .thigh = build.thigh * length,
            .shin = build.shin * length,
            .ankle = build.ankle * length,
            .waist = build.waist * length,
            .spine = build.spine * length,
            .chest = build.chest * length,
            .neck = build.neck * length,
            .upperArm = build.upperArm * length,
            .forearm = build.forearm * length,
            .girth = build.girth * girth};
}

enum class Hair {
    Short,
    Long,  ///< Down to the shoulders, tied back.
};

/// What a figure wears.
struct Outfit {
    Color top;    ///< Jacket or shirt.
    Color trim;   ///< Collar, cuffs and stripes.
    Color legs;   ///< Trousers.
    Color shoes;  ///< Glossy, as boots are.
    Color hands;  ///< Gloves, or the skin.
    Color skin;
    Color hair;
    bool helmet;  ///< A full-face helmet, glossy in `top`, with a dark visor, over the head.
    Hair hairStyle = Hair::Short;
    bool boots = false;  ///< Up the shins, as a rider's; else low shoes.
};

/// A figure as built: its root at the ground between its feet, and its bones.
struct Figure {
    Ref<Object> root;
    Humanoid bones;
};

/// Builds a figure standing under `parent`, its arms hanging, every bone turned as the root is. Each segment has its
/// own mesh, shared by every figure of the same build and outfit.
Figure addFigure(Object& parent, std::string_view name, const Pose& pose, const Build& build, const Outfit& outfit);

/// A bone's path from the figure's root, for a clip.
std::string bonePath(const Figure& figure, Bone bone);

}  // namespace kb
