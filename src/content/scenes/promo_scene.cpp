/*
 * Builds the screen that presents the vehicle stored as the promo reward, with a film, a camera
 * flight round the model and a button to collect. The helpers return their parts switched off, and
 * buildPromo hands them to PromoShow, which keeps the references. The flight and its progress bar
 * both take their length from show.flightTime, so they run in step.
 */
#include "common/settings.h"
#include "content/menus/menu_kit.h"
#include "content/menus/studio.h"
#include "content/scenes/menu_scenes.h"
#include "engine/game.h"
#include "menu/films.h"
#include "menu/gifts.h"
#include "menu/small_menus.h"

namespace kb {
namespace {

using namespace menus;

constexpr float kBarHeight = 112;
// Shared by the film's slider and the flight's progress bar. The negative width leaves kMargin
// free at both ends of the stretched anchors.
constexpr Place kProgressPlace{kBottomLeft, kBottomRight, kBottomMiddle, {0, kBarHeight - 16}, {-2 * kMargin, 32}};

/// Once round the vehicle, from low and close to a view of the whole.
Object& addFlight(Scene& scene, float seconds) {
    // The pivot sits at the vehicle and the camera hangs behind it, so turning the pivot makes the
    // camera circle. The yaw keys run from -170 through 0 to 140, a sweep of 310 degrees.
    Object& pivot = scene.add("Flight", kUp * 0.45f);
    addStudioCamera(pivot.addChild("Camera"));
    pivot.add<Animator>().addDefaultState(
        "Flight",
        AnimationClip()
            .rotation("", {{0, {3, -170, 0}}, {seconds, {9, 140, 0}}})
            .position("Camera", {{0, kForward * -6.5f}, {seconds / 2, kForward * -9.0f}, {seconds, kForward * -8.2f}}));
    return pivot.setActive(false);
}

Object& addFlightProgress(Canvas& canvas, float seconds) {
    UiRect& place = addRect(canvas, "FlightProgress", kProgressPlace);
    Image& fill =
        addShape(addShape(place, "Track", inset(16, 12, 16, 12), theme::kTrack), "Fill", {}, theme::kFilledTrack);
    fill.fillAmount = 0;
    // The lambda keeps a reference to the fill, which is a child of the animated object. Linear
    // easing makes the bar show true time: half full at half of seconds.
    place.object().add<Animator>().addDefaultState(
        "Fill",
        AnimationClip().value([&fill](float share) { fill.fillAmount = share; }, {{0, 0}, {seconds, 1, Ease::Linear}}));
    return place.object().setActive(false);
}

Object& addCinema(Canvas& canvas, VideoPlayer& player) {
    Object& cinema = addBackdrop(canvas, "Film", kBlack).object();
    auto& screen = cinema.add<FilmScreen>();
    screen.player = player;
    // The inset of 128 matches the top of the bar, which starts at 96 and is 32 high, so the two
    // do not overlap.
    screen.picture = addIcon(cinema, "Picture", inset(0, kBarHeight + 16, 0, 0), {});
    screen.waiting = addText(cinema, "Waiting", centred({400, 40}), term("menu.loading"), theme::kHudText).object();
    screen.bar = addSlider(cinema, "Bar", kProgressPlace, {}, 0);
    screen.bar->touchMargin = 12;
    return cinema.setActive(false);
}

}  // namespace

SceneBuild buildPromo(Scene& scene) {
    const int car = storedIndex(scene.game().store(), keys::kPromoReward, kCarCount);
    addDisplayVehicle(addStudio(scene), car);
    Canvas& canvas = addMenuCanvas(scene);
    Object& hub = scene.add("Promo");
    auto& show = hub.add<PromoShow>();
    // The player must exist before addCinema, which is given a reference to it. It lives on the
    // hub, not on the film's object, which is switched off.
    show.player = hub.add<VideoPlayer>();
    show.film = addCinema(canvas, *show.player);
    show.flight = {addFlight(scene, show.flightTime), addFlightProgress(canvas, show.flightTime),
                   addMusic(scene).setActive(false)};

    addText(canvas, "Name", at(kBottomLeft, {kMargin + 16, 50}, {700, 44}), vehicleText(car, "name"),
            overStudio(34, true));
    Text& note = addText(canvas, "Note", at(kBottomLeft, {kMargin + 16, 22}, {700, 28}), term("menu.promo.note"),
                         overStudio(20));
    Image& notice = addPanel(canvas, "Failure", at(kTopMiddle, {0, -kMargin}, {760, 60}));
    addText(notice, "Text", inset(16, 0, 16, 0), term("menu.promo.failed"), {.size = 21});
    show.failureNotice = notice.object().setActive(false);

    Button& collect = addAccentButton(canvas, "Collect", at(kBottomRight, {-kMargin - 16, 20}, {280, 64}),
                                      term("menu.promo.collect"));
    collect.onClick.add(hub.add<VideoEnd>(), &VideoEnd::VideoEndBtn);
    collect.object().add<KeyPress>(Key::Return);
    show.endButton = collect.object().setActive(false);
    // The note and the button swap places: the note shows until the button is switched on.
    showWhile(note.object(), [&collect] { return !collect.object().activeSelf(); });
    addWayHome(canvas);
    hub.add<ButtonInvoke_Intro>().FirstFade = addFade(canvas, "FirstFade", {{0, 1}, {0.5f, 0}}).object();
    // Nothing above yields, so this statement is what makes the function a coroutine.
    co_return;
}

}  // namespace kb
