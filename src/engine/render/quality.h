#pragma once

#include <array>
#include <string_view>

namespace kb {

enum class Quality { Low, Medium, High };

/// In the order of the levels.
inline constexpr std::array<std::string_view, 3> kQualityNames{"Low", "Medium", "High"};

/// What one draw sent to the graphics device, over all cameras, shadows and the overlay.
struct DrawStats {
    int triangles = 0;
    int drawCalls = 0;
};

}  // namespace kb
