#pragma once

// What a player could see and press at this moment, for tests and tools. Pixels count from the bottom left.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"

namespace kb {

class Scene;

struct PressableControl {
    std::string path;
    Rect rect;
};

struct ShownText {
    std::string path;
    std::string text;
    bool overflows = false;
};

/// From back to front. A control counts if a finger reaches it at its middle or near a side or corner.
std::vector<PressableControl> pressableControls(Scene& scene);
/// From back to front, without those that are empty, clear or clipped away.
std::vector<ShownText> shownTexts(Scene& scene);
/// The middle of the active rectangle at that path, as Scene::find takes it, whether or not something covers it.
std::optional<Vec2> controlCentre(Scene& scene, std::string_view path);

}  // namespace kb
