/*
 * Opens and closes the pause menus, one for the car and one on foot, and carries out their
 * buttons. Pausing in the car copies the stored options to the toggles, then stops the clock and
 * the sound; on foot only the sound stops. Continue, retry and home all end in leaveMenus, which
 * hides the car's menu and sets both running again. The on-foot menu has its own sheet and shares
 * resume.
 */
#include "car/car_controller.h"
#include "common/play_mode.h"
#include "common/scene_names.h"
#include "common/settings.h"
#include "drivescene/gear_swich.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/ui/toggle.h"
#include "presentation/vehicle_damage.h"

namespace kb {
namespace {

/// Places in the game's list of scenes.
namespace ScenePosition {
// The values count up from 4, so TestCity is 6 and RaceTrack 9. They are passed to load as
// numbers, so a change in the game's list of scenes must be matched here.
enum Index : int { ParkingRelay = 4, CourseTest, TestCity, Parking, Playground, RaceTrack };
}

// Several modes may share a scene; a mode without a row is retried by the name of the running
// scene.
constexpr std::pair<int, int> kRetryPositions[] = {
    {PlayMode::CourseTest, ScenePosition::CourseTest}, {PlayMode::RoadTest, ScenePosition::TestCity},
    {PlayMode::FreeDrive, ScenePosition::TestCity},    {PlayMode::FreeDriveFromParking, ScenePosition::TestCity},
    {PlayMode::RaceTrack, ScenePosition::RaceTrack},   {PlayMode::Playground, ScenePosition::Playground},
    {PlayMode::Parking, ScenePosition::Parking},
};

constexpr std::string_view kMenuParts[] = {"menuback", "CONTINUEButton", "AGAINButton", "EXITButton", "HOMEButton"};
constexpr std::string_view kFootMenu = "CharUi/OnFootPause";
constexpr std::string_view kCarChoices[] = {"HandleControl", "TiltControl", "TouchPedal", "SlidePedal"};

// The last test takes in whatever follows Veneno in the order of Car, so a car added there counts
// as having a damage model.
constexpr bool hasDamageModel(int car) {
    return car == Car::R8 || car == Car::Lykan || car >= Car::Veneno;
}

// The path must lead to an object that has a Toggle, since both results are dereferenced untested.
Toggle& toggleAt(const Object& panel, std::string_view path) {
    return *panel.find(path)->get<Toggle>();
}

/// Any value but 1 is off, as the drive reads it.
void showOption(Toggle& toggle, int value) {
    toggle.setOn(value == 1);
}

}  // namespace

// The pedal toggles are set ahead of the test on PanelAnim, so while that is showing a press still
// refreshes them and sounds the button, but opens nothing.
void GearSwich::pause() {
    const Store& store = game().store();
    const bool inCar = SaveData2 != Car::Motorbike;
    PedalChk = store.get(keys::kPedalStyle);
    if (inCar && PedalChk == PedalStyle::Slide) toggleAt(*Panel, "SlidePedal").setOn(true);
    if (inCar && PedalChk == PedalStyle::Touch) toggleAt(*Panel, "TouchPedal").setOn(true);
    Button1->play();
    if (PanelAnim->activeInScene()) return;

    showPauseMenu(true);
    DamageActive = store.get(keys::kDamage);
    NitroActive = store.get(keys::kNitro);
    NaviActive = store.get(keys::kNavigation);
    if (inCar) {
        // In the course test the damage toggle is left untouched; elsewhere it is hidden for a car
        // without a damage model.
        if (SceneChk != PlayMode::CourseTest) {
            Toggle& damage = toggleAt(*Panel, "SoundControl/DamageControl");
            damage.object().setActive(hasDamageModel(SaveData2));
            if (hasDamageModel(SaveData2)) damage.setOn(DamageActive == 1);
        }
        showOption(toggleAt(*Panel, "SoundControl/NitroControl"), NitroActive);
        if (hasNavigator(SceneChk)) showOption(toggleAt(*Panel, "SoundControl/NaviControl"), NaviActive);
    }
    game().clock().timeScale = 0;
    game().audio().setPaused(true);
}

// Reads the options from the store again instead of trusting the values taken at the pause, and
// passes them to the car. onContinued is raised once they are in place and before time runs again,
// so its listeners find the new values.
void GearSwich::continuebtn() {
    const Store& store = game().store();
    PersonActive = isWomanDriver(store) ? 1 : 0;
    imt->NitroActive = NitroActive = store.get(keys::kNitro);
    DamageActive = store.get(keys::kDamage);
    if (SceneChk != PlayMode::CourseTest) imt2->DamageActive = DamageActive;
    NaviActive = store.get(keys::kNavigation);
    if (hasNavigator(SceneChk)) showNavigator(NaviActive == 1);
    onContinued.raise();
    leaveMenus();
}

/// On foot the world goes on behind the menu, in silence.
void GearSwich::pausePerson() {
    Button1->play();
    if (PanelAnim->activeInScene()) return;
    showFootMenu(true);
    game().audio().setPaused(true);
}

// resume also sets the time scale to 1, which the on-foot pause had left alone.
void GearSwich::continuebtnPerson() {
    Button1->play();
    showFootMenu(false);
    resume();
}

// On the motorbike the pedal and steering choices are neither shown nor hidden, but keep the state
// they have.
void GearSwich::showPauseMenu(bool shown) {
    for (const std::string_view name : kMenuParts) Panel->find(name)->setActive(shown);
    if (SaveData2 != Car::Motorbike) {
        for (const std::string_view name : kCarChoices) Panel->find(name)->setActive(shown);
    }
    Panel->find("SoundControl")->setActive(shown);
}

// The on-foot menu is one sheet, its buttons on it, in the on-foot HUD.
void GearSwich::showFootMenu(bool shown) {
    Panel_Person->find(kFootMenu)->setActive(shown);
}

bool GearSwich::footMenuShown() const {
    return Panel_Person->find(kFootMenu)->activeSelf();
}

void GearSwich::resume() {
    game().clock().timeScale = 1;
    game().audio().setPaused(false);
}

// Finds the scene by play mode: FreeDrive, for instance, leads to TestCity, number 6. leaveMenus
// is still needed after the load, because the clock and the audio belong to the game and were
// stopped by the pause. It uses this scene's objects, so it relies on load leaving them in place
// until the handler returns.
void GearSwich::playagainbtn() {
    const auto* row = std::ranges::find(kRetryPositions, SceneChk, &std::pair<int, int>::first);
    if (row == std::end(kRetryPositions)) {
        game().scenes().load(scene().name());
    } else {
        game().scenes().load(row->second);
    }
    leaveMenus();
}

void GearSwich::playagainbtnPerson() {
    playagainbtn();
    showFootMenu(false);
}

// Goes by way of ParkingRelay, number 4, whereas playagainbtn sends PlayMode::Parking straight to
// Parking, number 7.
void GearSwich::playagainbtnParking() {
    game().scenes().load(ScenePosition::ParkingRelay);
    leaveMenus();
}

void GearSwich::playagainbtnPlayGround() {
    game().scenes().load(ScenePosition::Playground);
    leaveMenus();
}

void GearSwich::playagainbtnRacingTrack() {
    game().scenes().load(ScenePosition::RaceTrack);
    leaveMenus();
}

// The Continue button tells the pause menu from the result panel, so it has to be looked at before
// leaveMenus hides the menu. With it showing, or outside the course, home is the showroom.
void GearSwich::homebtn() {
    FadeInEnd->setActive(true);
    // From the course's result panel, home is the choice of a section.
    const bool toCourse = checkScene == TestKind::Course && !CONTINUEButton->activeInScene();
    game().scenes().load(toCourse ? scenes::kCourse : scenes::kShowroom);
    leaveMenus();
}

void GearSwich::leaveMenus() {
    Button1->play();
    showPauseMenu(false);
    resume();
}

void GearSwich::escapebtn() {
    Button1->play();
    game().quit();
}

}  // namespace kb
