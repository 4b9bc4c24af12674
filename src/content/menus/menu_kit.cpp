/*
 * Provides the parts that the menu screens are put together from: the canvas, click sounds, fades,
 * dialogue frames and the loading screen. addMenuCanvas puts the click source on the canvas and
 * clickOf finds it again from a control, so a control has to be under that canvas before clicks or
 * switches is called on it.
 */
#include "content/menus/menu_kit.h"

#include <fmt/core.h>

#include "content/sounds/effects.h"
#include "engine/game.h"
#include "engine/scene/assets.h"
#include "menu/small_menus.h"

namespace kb::menus {
namespace {

AnimationClip fadeOf(Image& image, Curve<float> opacity) {
    return AnimationClip().value([image = Ref(image)](float alpha) { image->color.a = alpha; }, std::move(opacity));
}

}  // namespace

Sprite art(UiParent anywhere, std::string_view name) {
    return anywhere.object.scene().game().assets().art(fmt::format("menu/{}", name));
}

TextStyle overStudio(float size, bool bold, Color color) {
    return {.size = size, .bold = bold, .align = kMiddleLeft, .color = color, .shadow = kNight.withAlpha(0.7f)};
}

TextStyle leftAligned(TextStyle style) {
    style.align.x = 0;
    return style;
}

Canvas& addMenuCanvas(Scene& scene) {
    Canvas& canvas = addCanvas(scene, "Canvas");
    canvas.object().add<canvasCs>();
    sounds::addSource(canvas.object(), SoundEffect::MenuClick);
    return canvas;
}

AudioSource& clickOf(UiParent within) {
    return *within.object.tryGetAbove<Canvas>()->object().get<AudioSource>();
}

void clicks(Control& control) {
    control.onClick.add(clickOf(control), &AudioSource::play);
}

void switches(Control& button, Object& target, bool shown) {
    clicks(button);
    // The state is fixed when the button is wired: a press sets it and does not toggle it, so a
    // second press changes nothing.
    button.onClick.add(button, [target = Ref(target), shown] { target->setActive(shown); });
}

void showWhile(Object& target, std::function<bool()> condition) {
    // The watcher goes on the parent, since the target is switched off when the condition fails
    // and could not bring itself back. The target must therefore have a parent.
    target.parent()->add<ShownWhile>(target, std::move(condition));
}

void addScrim(UiParent parent, bool atTop, float height) {
    // Opacity grows towards the screen's edge and reaches 0.72 four fifths of the way there. At
    // the top, uv.y = 0.4 gives a smoothstep of 0.5 and so 0.36.
    const auto gradient = std::make_shared<Texture>(Picture::generate(
        1, 64, [atTop](Vec2 uv) { return kNight.withAlpha(0.72f * smoothstep(0, 0.8f, atTop ? uv.y : 1 - uv.y)); }));
    addImage(parent, "Scrim", {{0, atTop}, {1, atTop}, {0.5f, atTop}, {0, 0}, {0, height}}, gradient);
}

Image& addFade(UiParent parent, std::string_view name, Curve<float> opacity) {
    // The curve needs at least one key: the first sets the starting opacity, and is read here
    // before the curve is moved away.
    Image& veil = addImage(parent, name, {}, {}, kNight.withAlpha(opacity.front().value));
    veil.object().setActive(false).add<Animator>().addDefaultState("Fade", fadeOf(veil, std::move(opacity)));
    return veil;
}

Dialogue addDialogue(UiParent parent, std::string_view name, Vec2 size, Words title) {
    Object& root = addBackdrop(parent, name).object().setActive(false);
    Image& panel = addPanel(root, "Panel", centred(size), kSolidPanel);
    addText(panel, "Title", row(26, 48, 32), std::move(title), theme::kTitle);
    return {root, panel};
}

LoadingScreen& addLoadingScreen(UiParent canvas) {
    // Sits on the canvas and not on the cover, so it stays active while the cover is hidden.
    auto& loading = canvas.object.add<LoadingScreen>();
    Image& cover = addBackdrop(canvas, "FadeScreen", kNight);
    cover.color.a = 0.8f;
    addText(cover, "Text", centred({400, 40}, {0, 30}), term("menu.loading"));
    Image& track = addShape(cover, "Track", centred({420, 8}, {0, -14}), theme::kTrack);

    loading.ButtonSound = clickOf(canvas);
    loading.FadeScreen = cover.object().setActive(false);
    // Runs from the cover's own 0.8 to fully opaque at 0.05, once the animator, disabled below, is
    // enabled.
    loading.FadeScreenAni =
        cover.object().add<Animator>().addDefaultState("Fade", fadeOf(cover, {{0, cover.color.a}, {0.05f, 1}}));
    loading.FadeScreenAni->setEnabled(false);
    loading.loadingBar = addShape(track, "HomeBar", {}, theme::kFilledTrack);
    loading.loadingBar2 = addShape(track, "Bar", {}, theme::kFilledTrack);
    loading.loadingBar2->fillAmount = 0;
    return loading;
}

void addWayHome(UiParent canvas) {
    Button& back =
        addButton(canvas, "Back", at(kTopLeft, {kMargin, -kMargin}, {140, 60}), term("menu.back"), theme::kHudButton);
    back.object().add<KeyPress>(Key::Escape);
    // The loading screen is made after the button, so its cover lies over the button too.
    back.onClick.add(addLoadingScreen(canvas), &LoadingScreen::Pu3);
}

Object& addMusic(Scene& scene) {
    Object& music = scene.add("Music");
    music.add<BackgroundMusic>(sounds::addSource(music, SoundEffect::ShowroomMusic));
    return music;
}

Words vehicleText(int car, std::string_view which) {
    return term(fmt::format("vehicle.{}.{}", car, which));
}

}  // namespace kb::menus
