/*
 * The shared pieces from which the screen's builders make switches, key legends, plated texts and
 * hint pointers. Pictures come from atlases with a lit and an unlit row, of which lampPicture cuts
 * out one cell; the pictograms are one such atlas. Key legends and keycaps go through showsKeys,
 * so a device with a touch screen gets the same controls without them.
 */
#include "content/hud/hud_kit.h"

#include "drivescene/text_plate.h"
#include "engine/animation/animator.h"
#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/scene/assets.h"

namespace kb::hud {
namespace {

// Counts the atlas's columns too, so Arrow has to stay the last pictogram and the enum has to
// match the picture's order.
constexpr int kPictogramCount = static_cast<int>(Pictogram::Arrow) + 1;
constexpr Shape kSwitchFace{rgb(0x10151e, 0.74f), 16, kWhite.withAlpha(0.26f), 1.5f};

constexpr float kRingGap = 5;
constexpr Shape kRing{theme::kAccent.withAlpha(0.1f), 20, theme::kAccent, 3.5f};
constexpr float kArrowSize = 48;
constexpr float kArrowTravel = 9;
constexpr float kBeat = 0.9f;  // seconds
constexpr float kKeycapHeight = 40;
constexpr TextStyle kKeycapText{.size = 24, .bold = true, .color = theme::kInkOnAccent, .wraps = false};

/// A lone comma or full stop is too small to make out, so a hint names it.
Words spelledOut(const std::string& label) {
    return label == "," ? term("hud.comma") : label == "." ? term("hud.fullStop") : Words(label);
}

/// Returns its width.
float addKeycap(UiParent parent, Vec2 side, const std::string& label) {
    Image& edge = addShape(parent, "Key", at(side, {0, 0}, Vec2(kKeycapHeight)), {rgb(0x7d8899), 9, kBlack, 1});
    Image& face = addShape(edge, "Face", inset(2, 6, 2, 2), {theme::kInk, 7});
    Text& text = addText(face, "Text", centred({0, 0}), spelledOut(label), kKeycapText);
    // Sized only now, since the width depends on the text's layout. A text 10 wide gives 32 and
    // keeps the key square at 40; one 50 wide stretches it to 72.
    edge.rect().setSize({std::max(kKeycapHeight, text.layout().extent.x + 22), kKeycapHeight});
    return edge.rect().size().x;
}

}  // namespace

bool showsKeys(UiParent anything) {
    return !anything.object.scene().game().input().hasTouchScreen();
}

Sprite art(UiParent anything, std::string_view name) {
    return anything.object.scene().game().assets().art("hud/" + std::string(name));
}

Sprite lampPicture(UiParent anything, std::string_view atlas, int column, int columns, bool lit) {
    // Lit pictures are in row 0, unlit ones in row 1. Column 2 of 4, unlit, has the corner (0.5,
    // 0.5) and reaches to (0.75, 1).
    const Vec2 cell{1.0f / static_cast<float>(columns), 0.5f};
    const Vec2 corner = Vec2(column, lit ? 0 : 1) * cell;
    return {art(anything, atlas).texture, {corner, corner + cell}};
}

Sprite pictogram(UiParent anything, Pictogram which, bool lit) {
    return lampPicture(anything, "pictograms", static_cast<int>(which), kPictogramCount, lit);
}

Button& addSwitch(UiParent parent, std::string_view name, const Place& place, Pictogram which, Key key) {
    return addSwitch(parent, name, place, pictogram(parent, which), key);
}

Button& addSwitch(UiParent parent, std::string_view name, const Place& place, Sprite picture, Key key) {
    Button& button = addIconButton(parent, name, place, std::move(picture), kSwitchFace);
    button.object().get<Image>()->spriteMargin = 4;  // the pictograms bring their own room, for the glow
    button.touchMargin = 3;
    // A caller that passes None can bind the key its own way, as a switch that is held rather than
    // pressed does with KeyHold, and add its own legend.
    if (key == Key::None) return button;
    button.object().add<KeyPress>(key);
    // Longer names do not fit beside the pictogram; a hint shows them.
    if (keyLabel(key).size() > 1) return button;
    // These two marks are tiny, so they are drawn larger and a little above the corner.
    const bool dot = key == Key::Comma || key == Key::Period;
    addKeyLegend(button, std::string(keyLabel(key)), dot ? Vec2(1, 1.15f) : kTopRight, dot ? 30 : kLegendSize);
    return button;
}

void addKeyLegend(UiParent control, std::string label, Vec2 corner, float size) {
    if (!showsKeys(control)) return;
    // Shifts the legend inwards from its corner: at the top right, (1, 1), by 11 to the left and
    // 11 down; along an axis where it is already central, not at all.
    addText(control, "Legend", around(corner, (kMiddle - corner) * 22.0f, {0, 0}), std::move(label),
            {.size = size, .bold = true, .color = theme::kInk.withAlpha(0.75f)});
}

Text& addPlatedText(UiParent parent, std::string_view name, const Place& place, const TextStyle& style) {
    UiRect& holder = addRect(parent, name, place);
    auto& fitter = holder.object().add<TextPlate>();
    // Added before the text so that it lies behind it.
    fitter.plate = addShape(holder, "Plate", at(kTopMiddle, {0, 0}, {0, 0}), theme::kPanel);
    const Vec2 padding = fitter.padding;
    Text& text = addText(holder, "Text", inset(padding.x, padding.y, padding.x, padding.y), {}, style);
    // Overrides the style's alignment, because the plate hangs from the top middle as well.
    text.style.align = kTopMiddle;
    fitter.text = text;
    return text;
}

void addPointer(UiParent hint, const Place& control, Side side, const std::string& key, Words caption) {
    constexpr Vec2 kOutwards[] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};  // in the order of Side
    // The picture points down, so above a control it needs no turn; on the left, 90 degrees make
    // it point right, towards the control.
    constexpr float kTurns[] = {0, 90, -90, 180};
    const Vec2 out = kOutwards[static_cast<int>(side)];
    const Vec2 edge = kMiddle + out / 2.0f;

    UiRect& marker = addRect(hint, "Marker", control);
    Image& ring = addShape(marker, "Ring", inset(-kRingGap), kRing);
    // From the control's edge to the arrow's middle: 5 + 24 = 29, which leaves the arrow just
    // touching the ring's outer bounds.
    const Vec2 arrowOffset = out * (kRingGap + kArrowSize / 2);
    Image& arrow =
        addIcon(marker, "Arrow", around(edge, arrowOffset, Vec2(kArrowSize)), pictogram(hint, Pictogram::Arrow, true));
    arrow.object().setLocalRotation(euler(0, 0, kTurns[static_cast<int>(side)]));
    // The clip goes on playing after this function returns, hence a Ref held by value.
    const auto pulse = [ring = Ref(ring)](float alpha) { ring->color.a = alpha; };
    // The clip finds the arrow by its name, "Arrow", so the two must be renamed together. First
    // and last keys are equal, which lets the loop run without a jump.
    marker.object().add<Animator>().addDefaultState(
        "Beckon", AnimationClip()
                      .move("Arrow", {{0, kZero}, {kBeat / 2, Vec3(out * kArrowTravel, 0)}, {kBeat, kZero}})
                      .value(pulse, {{0, 1}, {kBeat / 2, 0.4f}, {kBeat, 1}})
                      .loop());

    // The key and the caption run on from the arrow, away from the control or else from the nearer edge.
    const float way = out.x != 0 ? out.x : control.anchorMin.x < 1 ? 1 : -1;
    // Beside a control the label continues outwards. Above or below, it runs right, unless the
    // control is anchored at the right edge (anchorMin.x of 1), where it runs left to stay on the
    // screen.
    const Vec2 nearSide = way > 0 ? kMiddleLeft : kMiddleRight;
    // Room for the arrow's swing is needed only when it moves sideways: 24 + 9 = 33, against 24
    // above or below. There the label is instead raised or lowered by half the swing, 4.5.
    const float clearance = kArrowSize / 2 + std::abs(out.x) * kArrowTravel;
    const Vec2 start = arrowOffset + Vec2(way * clearance, out.y * kArrowTravel / 2);
    UiRect& label = addRect(marker, "Label", around(edge, start, {0, 0}));
    // The caption starts 8 beyond the key, at 48 for a square one, or right at the label's start
    // when keys are not shown.
    const float keyWidth = showsKeys(hint) ? addKeycap(label, nearSide, key) + 8 : 0;
    if (caption.value.empty()) return;
    TextStyle style = theme::kHudText;
    style.size = 22;
    style.color = theme::kAccent;
    style.align = nearSide;
    addText(label, "Caption", at(nearSide, {way * keyWidth, 0}, {0, 0}), std::move(caption), style);
}

}  // namespace kb::hud
