#include "engine/ui/inspection.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace kb {
namespace {

bool isWithinReach(const UiStack& stack, const UiStack::Layer& layer) {
    constexpr float kProbes[] = {0.5f, 0.1f, 0.9f};
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            if (stack.controlAt(layer.rect->screenPoint({x, y})) == layer.control) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<PressableControl> pressableControls(Scene& scene) {
    const UiStack stack = scene.system<UiSystem>().stack();
    std::vector<PressableControl> controls;
    for (const UiStack::Layer& layer : stack.layers()) {
        if (layer.graphic || !isWithinReach(stack, layer)) continue;
        controls.push_back({layer.control->object().path(), layer.rect->screenRect()});
    }
    return controls;
}

std::vector<ShownText> shownTexts(Scene& scene) {
    const UiStack stack = scene.system<UiSystem>().stack();
    std::vector<ShownText> texts;
    for (const UiStack::Layer& layer : stack.layers()) {
        auto* text = dynamic_cast<Text*>(layer.graphic);
        if (!text || layer.tint.a * text->color.a * text->style.color.a <= 0 || text->text().empty()) continue;
        if (!overlap(grown(layer.rect->screenRect(), 0.5f), layer.clip)) continue;  // grown, as it may be a point
        texts.push_back({text->object().path(), text->text(), text->overflows()});
    }
    return texts;
}

std::optional<Vec2> controlCentre(Scene& scene, std::string_view path) {
    scene.system<UiSystem>().followScreen();
    const Ref<Object> object = scene.find(path);
    const UiRect* rect = object ? object->tryGet<UiRect>() : nullptr;
    return rect ? std::optional(rect->screenPoint()) : std::nullopt;
}

}  // namespace kb
