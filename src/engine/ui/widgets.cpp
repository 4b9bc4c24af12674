/*
 * Builds interface objects, each a child with a UiRect and the components that draw it or take
 * fingers. The functions stack: addRect makes the object, addImage and addText put something on
 * it, addShape, addIcon and addPanel refine the image, and the controls combine these. A composite
 * control holds references to the parts it shows, hides or moves, so its parts are made and
 * assigned before its first value is set.
 */
#include "engine/ui/widgets.h"

#include "engine/ui/ui_system.h"

namespace kb {
namespace {

constexpr float kLabelMargin = 10;
constexpr float kIconMargin = 0.21f;  // of the button's smaller side
constexpr Vec2 kSwitchSize{60, 34};
// Between the knob and the edge of its switch. The knob takes what is left of the height: 34 - 2 *
// 4 = 26.
constexpr float kSwitchGap = 4;
constexpr float kTrackWidth = 8;
// Also the length by which a slider's track falls short of the slider.
constexpr float kHandleSize = 32;
constexpr float kScrollBarWidth = 5;

Text& addLabel(UiParent button, Words words, const TextStyle& style) {
    return addText(button, "Text", inset(kLabelMargin, 2, kLabelMargin, 2), std::move(words), style);
}

// Changes its own copy, so the theme's style stays as it is.
TextStyle onAccent(TextStyle style) {
    style.color = theme::kInkOnAccent;
    return style;
}

// Makes one complete look of the switch. A toggle has two of them in the same spot and shows one
// at a time.
Object& addSwitch(UiParent toggle, std::string_view name, const Shape& track, Vec2 knobSide) {
    Image& body = addShape(toggle, name, at(kMiddleRight, {0, 0}, kSwitchSize), track);
    // Points from the knob's side to the middle: (1, 0) for a knob at the left, (-1, 0) for one at
    // the right.
    const Vec2 inwards = (kMiddle - knobSide) * 2.0f;
    addShape(body, "Knob", at(knobSide, inwards * kSwitchGap, Vec2(kSwitchSize.y - 2 * kSwitchGap)), theme::kKnob);
    return body.object();
}

}  // namespace

Canvas& addCanvas(UiParent parent, std::string_view name, int sortOrder, Vec2 referenceSize) {
    auto& canvas = addRect(parent, name).object().add<Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.setReferenceSize(referenceSize);
    // UiSystem draws and places fingers from its own list, so a canvas has to be entered there.
    canvas.scene().system<UiSystem>().add(canvas);
    return canvas;
}

UiRect& addRect(UiParent parent, std::string_view name, const Place& place) {
    Object& object = parent.object.addChild(name);
    return object.add<UiRect>(object, place);
}

Image& addImage(UiParent parent, std::string_view name, const Place& place, Sprite sprite, Color color) {
    auto& image = addRect(parent, name, place).object().add<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

Image& addIcon(UiParent parent, std::string_view name, const Place& place, Sprite sprite, Color color) {
    Image& icon = addImage(parent, name, place, std::move(sprite), color);
    icon.preserveAspect = true;
    return icon;
}

Image& addShape(UiParent parent, std::string_view name, const Place& place, const Shape& shape) {
    Image& image = addImage(parent, name, place, {});
    image.shape = shape;
    return image;
}

Text& addText(UiParent parent, std::string_view name, const Place& place, Words words, const TextStyle& style) {
    auto& text = addRect(parent, name, place).object().add<Text>();
    text.style = style;
    text.setText(std::move(words));
    text.text();  // puts an unknown term on record even if it is never shown
    return text;
}

Image& addPanel(UiParent parent, std::string_view name, const Place& place, const Shape& shape) {
    Image& panel = addShape(parent, name, place, shape);
    panel.blocksFingers = true;
    return panel;
}

Image& addBackdrop(UiParent parent, std::string_view name, Color color) {
    // The empty place makes it fill its parent.
    return addPanel(parent, name, {}, {color});
}

Control& addTouchArea(UiParent parent, std::string_view name, const Place& place) {
    return addRect(parent, name, place).object().add<Control>();
}

Button& addButton(UiParent parent, std::string_view name, const Place& place, Words words, const Shape& shape,
                  const TextStyle& style) {
    auto& button = addShape(parent, name, place, shape).object().add<Button>();
    addLabel(button, std::move(words), style);
    return button;
}

Button& addAccentButton(UiParent parent, std::string_view name, const Place& place, Words words) {
    return addButton(parent, name, place, std::move(words), theme::kAccentButton, onAccent(theme::kButtonText));
}

Button& addIconButton(UiParent parent, std::string_view name, const Place& place, Sprite icon, const Shape& shape) {
    Image& image = addIcon(parent, name, place, std::move(icon));
    image.shape = shape;
    // Worked out once, from the size at this moment: a 100 by 60 button gets 0.21 * 60 = 12.6.
    // Nothing here adjusts it if the button is resized later.
    image.spriteMargin = kIconMargin * std::min(image.rect().size().x, image.rect().size().y);
    return image.object().add<Button>();
}

Toggle& addToggle(UiParent parent, std::string_view name, const Place& place, Words label, bool on) {
    auto& toggle = addRect(parent, name, place).object().add<Toggle>();
    // Keeps 60 + 10 = 70 units free at the right, so that long words do not run into the switch.
    addText(toggle, "Text", inset(0, 0, kSwitchSize.x + kLabelMargin, 0), std::move(label), theme::kLabel);
    toggle.shownWhenOff = addSwitch(toggle, "Off", theme::kTrack, kMiddleLeft);
    toggle.shownWhenOn = addSwitch(toggle, "On", theme::kFilledTrack, kMiddleRight).setActive(false);
    toggle.setOn(on);
    return toggle;
}

Toggle& addChoice(UiParent parent, std::string_view name, const Place& place, Words label, bool on) {
    // The first choice puts the group on the parent and later ones find it there, so all that are
    // added this way to one parent exclude each other.
    auto* group = parent.object.tryGet<ToggleGroup>();
    return addChoice(parent, name, place, std::move(label), group ? *group : parent.object.add<ToggleGroup>(), on);
}

Toggle& addChoice(UiParent parent, std::string_view name, const Place& place, Words label, ToggleGroup& group,
                  bool on) {
    auto& choice = addShape(parent, name, place, theme::kButton).object().add<Toggle>();
    // The words are needed twice, once for each ink, so this label gets a copy and the one below
    // may take the original.
    choice.shownWhenOff = addLabel(choice, label, theme::kButtonText).object();
    choice.shownWhenOn = addShape(choice, "On", {}, theme::kAccentButton).object().setActive(false);
    addLabel(*choice.shownWhenOn, std::move(label), onAccent(theme::kButtonText));
    // Joins first, so that the group already holds the choice when its state is set.
    group.add(choice).setOn(on);
    return choice;
}

Slider& addSlider(UiParent parent, std::string_view name, const Place& place, const SliderRange& range, float value) {
    auto& slider = addRect(parent, name, place).object().add<Slider>(range);
    // Relies on the order of SlideDirection: everything from Upwards on counts as vertical.
    const Vec2 along = range.direction >= SlideDirection::Upwards ? Vec2(0, 1) : Vec2(1, 0);
    // For a horizontal slider this is (0, 1), so the way is anchored from (0, 0.5) to (1, 0.5)
    // with a size of (-32, 8). In a slider 200 wide it is 168 long and 8 thick.
    const Vec2 across = 1.0f - along;
    // Down the middle, stopping short so that the handle stays inside at both ends.
    const Place way{.anchorMin = across / 2.0f,
                    .anchorMax = along + across / 2.0f,
                    .size = across * kTrackWidth - along * kHandleSize};

    Image& track = addShape(slider, "Track", way, theme::kTrack);
    slider.fill = addShape(track, "Fill", {}, theme::kFilledTrack).rect();
    // The handle moves in a rectangle of its own, placed like the track but beside it in the tree.
    slider.handle = addShape(addRect(slider, "Way", way), "Handle", centred(Vec2(kHandleSize)), theme::kKnob).rect();
    slider.setValue(value);
    return slider;
}

ScrollView& addScrollView(UiParent parent, std::string_view name, const Place& place, Vec2 contentSize) {
    auto& view = addRect(parent, name, place).object().add<ScrollView>();
    view.object().add<Clip>();
    view.horizontal = contentSize.x > 0;
    view.vertical = contentSize.y > 0;
    // Pinned to the start of an axis that scrolls and stretched over one that does not. A size of
    // (0, 900) gives anchors (0, 1) and (1, 1): as wide as the view, 900 high, hanging from its
    // top.
    view.content = addRect(view, "Content", {{0, view.vertical}, {!view.horizontal, 1}, kTopLeft, {0, 0}, contentSize});
    if (view.vertical) {
        // A child of the view and not of the content, so it stays in place while the content
        // moves. A view that scrolls only sideways has no bar and leaves `thumb` unset.
        UiRect& bar = addRect(view, "Bar", {kBottomRight, kTopRight, kMiddleRight, {0, 0}, {kScrollBarWidth, 0}});
        view.thumb = addShape(bar, "Thumb", {}, theme::kTrack).rect();
    }
    return view;
}

}  // namespace kb
