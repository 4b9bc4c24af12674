#pragma once

// Builds interface in the game's theme. Each function adds a child object and returns its main component, which can
// be the parent of the next:
//
//     Canvas& hud = addCanvas(scene, "Hud");
//     Image& menu = addPanel(hud, "Menu", centred({420, 200}));
//     addText(menu, "Title", row(24, 48), term("pause.title"), theme::kTitle);
//     Button& resume = addAccentButton(menu, "Resume", row(104, 64, 32), term("pause.resume"));
//     resume.onClick.add(pause, &Pause::resume);
//     resume.object().add<KeyPress>(Key::Return);

#include <string_view>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/key_finger.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/toggle.h"

namespace kb {

/// An object, given as itself or by any of its components.
struct UiParent {
    Object& object;

    UiParent(Object& parent) : object(parent) {}
    UiParent(const Component& component) : object(component.object()) {}
    UiParent(Scene& scene) : object(scene.root()) {}
};

Canvas& addCanvas(UiParent parent, std::string_view name, int sortOrder = 0, Vec2 referenceSize = Canvas::kUsualSize);
/// An invisible rectangle to group things in; by default it fills its parent.
UiRect& addRect(UiParent parent, std::string_view name, const Place& place = {});

// Fingers pass through these.

Image& addImage(UiParent parent, std::string_view name, const Place& place, Sprite sprite, Color color = kWhite);
/// An image that keeps the sprite's proportions.
Image& addIcon(UiParent parent, std::string_view name, const Place& place, Sprite sprite, Color color = kWhite);
Image& addShape(UiParent parent, std::string_view name, const Place& place, const Shape& shape);
Text& addText(UiParent parent, std::string_view name, const Place& place, Words words,
              const TextStyle& style = theme::kBody);

// These stop fingers, and so also the keys of the controls behind them.

Image& addPanel(UiParent parent, std::string_view name, const Place& place, const Shape& shape = theme::kPanel);
/// Dims all of its parent.
Image& addBackdrop(UiParent parent, std::string_view name, Color color = theme::kBackdrop);

// Controls

/// Invisible, for its pointer events alone. To give those to an image, use Control::of.
Control& addTouchArea(UiParent parent, std::string_view name, const Place& place = {});
/// The shape is an Image on the button's object; the words are its child "Text".
Button& addButton(UiParent parent, std::string_view name, const Place& place, Words words,
                  const Shape& shape = theme::kButton, const TextStyle& style = theme::kButtonText);
/// For the action that a panel expects.
Button& addAccentButton(UiParent parent, std::string_view name, const Place& place, Words words);
/// The shape and the pictogram are one Image on the button's object.
Button& addIconButton(UiParent parent, std::string_view name, const Place& place, Sprite icon,
                      const Shape& shape = theme::kHudButton);
/// A label with a switch at its right.
Toggle& addToggle(UiParent parent, std::string_view name, const Place& place, Words label, bool on = false);
/// A button that stays lit while it is the one chosen among the choices of its parent.
Toggle& addChoice(UiParent parent, std::string_view name, const Place& place, Words label, bool on = false);
/// For a parent that holds more than one set of choices.
Toggle& addChoice(UiParent parent, std::string_view name, const Place& place, Words label, ToggleGroup& group, bool on);
/// Its parts are "Track", "Track/Fill" and "Way/Handle".
Slider& addSlider(UiParent parent, std::string_view name, const Place& place, const SliderRange& range, float value);
/// Put things into its `content`. It scrolls along each axis on which `contentSize` is not 0; on the other, the content
/// is as large as the view.
ScrollView& addScrollView(UiParent parent, std::string_view name, const Place& place, Vec2 contentSize);

}  // namespace kb
