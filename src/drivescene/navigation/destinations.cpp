/*
 * Carries a chosen destination to the stored setting, the tinted target and the Navigator, and
 * takes it back when the guidance ends. That happens either when the player switches it off or
 * when the player's car enters the arrival zone whose number is the current NaviNum. The small
 * view of the map is also first brought up from here, on the first frame.
 */
#include "drivescene/navigation/destinations.h"

#include "common/settings.h"
#include "common/tags.h"
#include "drivescene/navigation/map.h"
#include "drivescene/navigation/navigator.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace kb {

void ButtonColor::light(int index) {
    constexpr float kDimmed = 0.3f;
    // An index of -1 matches no button, so BtnclickOff dims the whole group.
    for (int i = 0; i < button.count(); ++i) button[i]->color.a = i == index ? 1 : kDimmed;
}

void DemoHelper::onStart() {
    navigator = scene().find<Navigator>();
    map = scene().find<Map>();
}

void DemoHelper::onFrame() {
    if (!std::exchange(isInitialized, true)) map->ShowAsNavigator();
}

bool DemoHelper::tintEnabledTarget(Color color) {
    if (!targets.has(enabledTarget) || !targets[enabledTarget]) return false;
    targets[enabledTarget]->get<MeshRenderer>()->ownMaterial().mainColor = color;
    return true;
}

void DemoHelper::SetNewDestination(int number) {
    navigator->FirstTimeAngle = navigator->GoGochk = false;
    NaviNum = number;
    game().store().set(keys::kDestination, number);
    bbic->play();
    // The old target must lose its tint before enabledTarget moves on, or it would stay red.
    tintEnabledTarget(kNotChosen);
    enabledTarget = number;
    if (tintEnabledTarget(kChosen)) navigator->SetTargetPoint(targets[number]->position());
}

void DemoHelper::DisableNavigation() {
    navigator->FirstTimeAngle = navigator->GoGochk = false;
    game().store().set(keys::kDestination, kNoDestination);
    tintEnabledTarget(kNotChosen);
    navigator->StopNavigation();
    navigator->SpeakGuide(NaviPhrase::Off);
}

void DemoHelper::DisableNavigation2(int number) {
    navigator->FirstTimeAngle = false;
    game().store().set(keys::kDestination, kNoDestination);
    if (NaviNum != number) return;
    // A second collider of the car entering the same zone now fails the check above, so the
    // arrival is spoken once.
    NaviNum = kNoDestination;
    if (!tintEnabledTarget(kNotChosen)) return;
    navigator->StopNavigation();
    buttoncolor2->BtnclickOff();
    navigator->SpeakGuide(NaviPhrase::Arrived);
}

void OffNavi2::onTriggerEnter(Collider& other) {
    if (tags::isPlayer(other.owner().tag)) demoHelper->DisableNavigation2(Nonavi);
}

}  // namespace kb
