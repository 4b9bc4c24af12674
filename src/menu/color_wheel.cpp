/*
 * Turns a tap on a swatch into a colour announced through ConfigEvent, and opens and scales
 * palettes. onStart gives each swatch a click handler; OnClickChild reads the swatch's name as an
 * index into colors and raises the event that CarBodyColor listens to. The button and the scaling
 * helpers work on their own, without the wheel's state.
 */
#include "menu/color_wheel.h"

#include <charconv>

#include "common/event_center.h"
#include "engine/animation/tween.h"
#include "engine/ui/control.h"

namespace kb {
namespace {

/// The whole name read as a decimal index, if it is one.
std::optional<std::size_t> indexIn(std::string_view name) {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // "12" gives 12, while an empty name, "-1", "3a" or a number too big for size_t gives nothing.
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return index;
}

}  // namespace

void ColorWheel::onStart() {
    for (const Ref<Object>& swatch : colorTfs) {
        // The handler holds the swatch object itself, not the list's Ref to it, so the object must
        // outlive the handler.
        Control::of(*swatch).onClick.add(
            *this, [this, &swatch = *swatch](const Touch& touch) { OnClickChild(swatch, touch); });
    }
    rootTransform->setActive(false);
    ConfigEvent::ClickBodyEvent.add(*this, &ColorWheel::ClickBodyEvent);
    rootTransform->setActive(true);
    isOpened = true;
}

void ColorWheel::onDestroy() {
    ConfigEvent::ClickBodyEvent.remove(*this, &ColorWheel::ClickBodyEvent);
}

void ColorWheel::OnClickChild(Object& swatch, const Touch& eventData) {
    const auto index = indexIn(swatch.name);
    if (!index || *index >= colors.size()) return;
    ConfigEvent::RaiseClickColorWheel(colors[*index], eventData);
}

void ColorWheel::ClickBodyEvent(bool click) {
    if (!click) return;
    rootTransform->setActive(true);
    isOpened = true;
}

void ColorWheel::ShowColorWheel(bool show) {
    if (show) rootTransform->setActive(true);
}

void ColorBtn::ColorChk() {
    // Swaps 0 and 1, so Nchk must hold one of these for the button to work.
    Nchk = 1 - Nchk;
    show();
}

void ColorBtn::onDisable() {
    Nchk = 0;
    show();
}

void ColorBtn::show() {
    keyobject->sprite = Nchk == 1 ? keyon : keyoff;
    ColorPal->setActive(Nchk == 1);
}

void ColorWheelAnim::SetBeginState(const List<Ref<Object>>& swatches) {
    for (const Ref<Object>& swatch : swatches) swatch->setLocalScale(kZero);
}

void ColorWheelAnim::PlayForward(const List<Ref<Object>>& swatches) {
    for (const Ref<Object>& swatch : swatches) tweenLocalScale(*swatch, Vec3(1), 0);
}

void ColorWheelAnim::PlayBackward(const List<Ref<Object>>& swatches, const std::function<void()>& done) {
    for (const Ref<Object>& swatch : swatches) {
        Tween& tween = tweenLocalScale(*swatch, kZero, 0);
        // Compares addresses, so an object listed twice still runs done once, from the last entry;
        // an empty list never runs it.
        if (&swatch == &swatches.back()) tween.onComplete(done);
    }
}

}  // namespace kb
