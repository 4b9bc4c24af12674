/*
 * Finds the painted parts of a vehicle and drives one paint wave over them all. A tap's colour
 * goes to every part first; then, if this vehicle may show a wave, TweenOffset moves the front
 * each frame until settle makes the target the main colour. Running routines share i2, targetColor
 * and waves_, so they advance one clock and end together.
 */
#include "menu/car_body_color.h"

#include "common/event_center.h"
#include "engine/render/mesh_renderer.h"

namespace kb {
namespace {

constexpr std::string_view kPainted = "Body";

void walk(Object& object, const std::function<void(Object&)>& visit) {
    for (const auto& child : object.children()) {
        // A hidden child is passed over with everything below it, so parts hidden at start get no
        // ColorItem.
        if (!child->activeSelf()) continue;
        visit(*child);
        walk(*child, visit);
    }
}

}  // namespace

void ColorItem::onCreate() {
    const auto& slots = object().get<MeshRenderer>()->materials;
    for (; i < static_cast<int>(slots.size()) && !material_; ++i) {
        if (slots[i] && slots[i]->name.starts_with(kPainted)) material_ = slots[i];
    }
}

Material& ColorItem::body() const {
    // A part named for paint but without such a material throws at its first tap, not when it is
    // created.
    if (!material_) throw Miss(object().name + " has no paint material");
    return *material_;
}

void CarBodyColor::onStart() {
    cacheTransform = object();
    walk(object(), [this](Object& part) {
        if (part.name.starts_with(kPainted)) items.push_back(part.add<ColorItem>());
    });
    ConfigEvent::ClickColorWheelEvent.add(*this, &CarBodyColor::ClickColorWheelEvent);
}

void CarBodyColor::onDestroy() {
    ConfigEvent::ClickColorWheelEvent.remove(*this, &CarBodyColor::ClickColorWheelEvent);
}

void CarBodyColor::ClickColorWheelEvent(Color color, const Touch& /*eventData*/) {
    for (const Ref<ColorItem>& item : items) item->SetTargetColor(color);
    i2 = 0;
    targetColor = color;
    if (!Thisone || !enabled()) return;
    const Vec3 start = startPoint->position();
    for (const Ref<ColorItem>& item : items) item->SetStartPoint(start);
    startRoutine(TweenOffset(), "TweenOffset");
}

Routine CarBodyColor::TweenOffset() {
    ++waves_;
    for (bool first = true;; first = false) {
        i2 = first ? 0 : i2 + frameTime();
        // b is no fraction from 0 to 1: with the defaults it goes from 4.1 / 2.5 = 1.64 to 5.4 /
        // 2.5 = 2.16, and the offset from about 239 to 554.
        const float b = (i2 + kLead) / duration;
        for (const Ref<ColorItem>& item : items) item->SetOffset(startOffset + b * b * b * (endOffset - startOffset));
        if (i2 >= kRunTime) {
            settle();
            // The loop has no exit of its own. This stops all routines of that name, which is why
            // settle sets waves_ to 0 instead of taking one off.
            stopRoutines("TweenOffset");
        }
        co_yield kNextFrame;
    }
}

/// The new colour covers the whole vehicle, and the wave is gone.
void CarBodyColor::settle() {
    for (const Ref<ColorItem>& item : items) {
        item->SetOffset(startOffset);
        item->SetMainColor(targetColor);
    }
    waves_ = 0;
}

// A vehicle that leaves the turntable mid-wave would otherwise come back half painted, as its routine stops then.
void CarBodyColor::onDisable() {
    if (waving() && !object().activeInScene()) settle();
}

}  // namespace kb
