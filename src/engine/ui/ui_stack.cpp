/*
 * Flattens the enabled canvases into a list of layers from back to front, and finds what a finger
 * meets by searching that list from its end. The walk goes depth first and passes the inherited
 * state by value, so what one child changes reaches its descendants but not its siblings.
 */
#include "engine/ui/ui_stack.h"

#include <algorithm>

namespace kb {
namespace {

/// Null unless the object has one and it is enabled.
template <class T>
T* enabledOn(const Object& object) {
    T* component = object.tryGet<T>();
    return component && component->enabled() ? component : nullptr;
}

}  // namespace

UiStack::UiStack(std::vector<Canvas*> canvases, Vec2 screenSize) {
    // Stable, so canvases of equal order keep the order they were made in and the later one lies
    // in front.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    for (const Canvas* canvas : canvases) {
        if (canvas->enabled()) addTree(canvas->object(), {.clip = {{0, 0}, screenSize}}, true);
    }
}

void UiStack::addTree(const Object& object, Layer inherited, bool interactable) {
    if (!object.activeInScene()) return;
    // What isUsable finds on the way up from a control, worked out once on the way down: a canvas decides for what
    // lies under it, and a group between that canvas and the control can lock it.
    if (const auto* canvas = object.tryGet<Canvas>()) interactable = canvas->enabled();
    if (const auto* group = enabledOn<CanvasGroup>(object)) {
        inherited.tint.a *= clamp01(group->alpha);
        // Once an outer group lets fingers through, an inner one cannot stop them again. Alphas
        // multiply likewise: two nested groups at 0.5 leave a quarter.
        inherited.blocksFingers &= group->blocksFingers;
        interactable &= group->interactable;
    }

    // Set anew for each object, not inherited. An object without a rectangle adds no layers, but
    // its children are still visited with the clip, tint and control from above.
    inherited.rect = object.tryGet<UiRect>();
    if (inherited.rect) {
        if (enabledOn<Clip>(object)) {
            const Rect box = inherited.rect->screenRect();
            // Nested clips can only shrink the area. Rounding puts its edges on whole pixels.
            inherited.clip = intersection(inherited.clip, {glm::round(box.min), glm::round(box.max)});
        }
        const bool seen = !inherited.rect->screenMap().edgeOn();
        Control::Look look;
        if (Control* control = object.tryGet<Control>()) {
            look = control->look(interactable && seen && control->enabled());
            inherited.control = control;
            inherited.tint = inherited.tint * look.tint;
            // Pushed before the object's own graphics, so it lies behind them, and behind all that
            // its children add.
            if (seen) layers_.push_back(inherited);
        }
        if (seen) {
            for (const auto& component : object.components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (!graphic || !graphic->enabled()) continue;
                Layer& layer = layers_.emplace_back(inherited);
                layer.graphic = graphic;
                layer.glow = look.glow;
            }
        }
    }
    for (const auto& child : object.children()) addTree(*child, inherited, interactable);
}

const UiStack::Layer* UiStack::layerAt(Vec2 pixel) const {
    const auto hit = std::find_if(layers_.rbegin(), layers_.rend(), [pixel](const Layer& layer) {
        if (!layer.blocksFingers || !layer.clip.contains(pixel)) return false;
        // A layer without a graphic is pushed only for a control, so layer.control is set here.
        // Only such layers reach beyond the rectangle by the touch margin.
        return layer.graphic ? layer.graphic->blocksFingers && layer.rect->contains(pixel)
                             : layer.rect->contains(pixel, layer.control->touchMargin);
    });
    return hit == layers_.rend() ? nullptr : &*hit;
}

Control* UiStack::controlAt(Vec2 pixel) const {
    // The topmost blocking layer decides. If it has no control, or one that is not usable, nothing
    // beneath it is pressed instead.
    const Layer* layer = layerAt(pixel);
    return layer && layer->control && isUsable(*layer->control) ? layer->control : nullptr;
}

bool isUsable(const Control& control) {
    if (!control.enabled() || !control.object().activeInScene()) return false;
    if (ScreenMap(control.object().matrix()).edgeOn()) return false;
    // Climbs to the nearest canvas and no further. A group on the canvas's own object still
    // counts, as it is tested first; groups above do not. Without a canvas the control is not
    // usable.
    for (const Object* object = &control.object(); object; object = object->parent()) {
        const auto* group = enabledOn<CanvasGroup>(*object);
        if (group && !group->interactable) return false;
        if (const auto* canvas = object->tryGet<Canvas>()) return canvas->enabled();
    }
    return false;
}

}  // namespace kb
