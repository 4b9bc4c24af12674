#include "content/hud/onfoot_controls.h"

#include "content/hud/hud_kit.h"
#include "engine/ui/key_finger.h"
#include "engine/ui/theme.h"
#include "onfoot/animator_movement.h"
#include "onfoot/character.h"
#include "onfoot/input_manager.h"
#include "onfoot/virtual_input.h"

namespace kb {
namespace {

inline const Place kStick = at(kBottomLeft, {44, 40}, {230, 230});
inline const Place kJump = at(kBottomRight, {-56, 56}, {136, 136});
constexpr float kKeyPush = 0.5f;       // of the stick's width, from its middle to its edge
constexpr float kKeyPushTime = 0.12f;  // seconds in which a key pushes it fully
constexpr float kSideKeyPush = 0.12f;  // sideways: it turns the view without walking
/// For words over the world beside a control.
constexpr TextStyle kCaption{.size = 19, .bold = true, .color = theme::kInk, .outline = rgb(0x121822, 0.85f)};
/// Climbing steps wants a forward value of 4, which a stick of sensitivity 1 never reaches. This much lets a walker
/// pushed fully forward step up a kerb, while the lean into a turn (in proportion to that value) stays under 12°.
constexpr float kStickSensitivity = 2.63f;

}  // namespace

OnFootControls addOnFootControls(UiParent canvas, Character& character, InputManager& input, AnimatorMovement& legs) {
    Image& well = addImage(canvas, "MoveBtn", kStick, hud::art(canvas, "walk_stick"));
    Image& knob = addImage(well, "Knob", centred({104, 104}), hud::art(canvas, "walk_knob"));
    knob.color = kWhite;
    auto& stick = well.object().add<VirtualAnalog>();
    stick.IpManager = input;
    stick.AniMove = legs;
    // Sideways, the stick turns the view, and the body with it.
    stick.inputXAxis = "Analog X";
    stick.inputYAxis = "Walk";
    stick.buttonName = "Run";
    stick.sensitivity = kStickSensitivity;
    stick.pressColor = theme::kAccent;
    Control::of(well.object()).touchMargin = 24;
    well.object().add<KeyPush>(kMiddle,
                               std::vector<KeyPush::Push>{{Key::Up, {0, kKeyPush}},
                                                          {Key::Down, {0, -kKeyPush}},
                                                          {Key::Left, {-kSideKeyPush, 0}},
                                                          {Key::Right, {kSideKeyPush, 0}}},
                               kKeyPushTime);
    addText(well, "Run", around(kTopMiddle, {0, 20}, {320, 30}), term("onFoot.run"), kCaption);
    hud::addKeyLegend(well, std::string(keyLabel(Key::Up)));

    Image& button = addImage(canvas, "JumpBtn", kJump, hud::art(canvas, "jump"));
    auto& jump = button.object().add<VirtualButton>();
    jump.character = character;
    jump.inputName = "Jump";
    jump.pressColor = theme::kAccent;
    Control::of(button.object()).touchMargin = 10;
    button.object().add<KeyPress>(Key::J);
    addText(button, "Caption", around(kBottomMiddle, {0, -16}, {160, 28}), term("onFoot.jump"), kCaption);
    hud::addKeyLegend(button, "J");
    return {stick, jump};
}

}  // namespace kb
