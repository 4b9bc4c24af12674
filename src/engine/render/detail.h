#pragma once

#include "engine/render/quality.h"

namespace kb {

enum class Filter {
    Bilinear,   ///< Within the nearest mipmap level.
    Trilinear,  ///< Between two levels too.
    Anisotropic,
};

/// What a quality level means.
struct Detail {
    Quality quality;
    int mostRows;         ///< A taller screen shows the world's picture enlarged.
    int samples;          ///< For each pixel; 0 is no multisampling.
    bool smoothEdges;     ///< By a filter over the finished picture.
    bool shadows;         ///< Of the sun.
    int lamps;            ///< The most that light one surface; even.
    float distanceScale;  ///< For draw distances and coarse meshes.
    Filter filter;
    Filter interfaceFilter;  ///< A software rasteriser pays for each texel it blends, as much over the interface.
};

inline constexpr Detail kDetails[] = {
    {Quality::Low, 540, 0, false, false, 2, 0.65f, Filter::Bilinear, Filter::Bilinear},
    {Quality::Medium, 900, 0, true, false, 4, 1, Filter::Bilinear, Filter::Trilinear},
    {Quality::High, 2160, 4, false, true, 6, 1.8f, Filter::Anisotropic, Filter::Trilinear},
};

constexpr const Detail& detailAt(Quality quality) {
    return kDetails[static_cast<int>(quality)];
}

}  // namespace kb
