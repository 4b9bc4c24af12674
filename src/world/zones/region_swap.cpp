/*
 * Leaving a boundary's trigger halts the drive and shows a button; the button's handler then
 * queues the next region through bringIn. A later onFrame frees unused assets, makes the copy and
 * runs the callback that resumes the drive. CityOff's own active flag tells which side the player
 * is coming from, so it has to be switched in step with the regions.
 */
#include "world/zones/region_swap.h"

#include "common/settings.h"
#include "common/tags.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/scene/assets.h"

namespace kb {
namespace {

bool isPlayer(const Collider& other) {
    return tags::isPlayer(other.object().tag);
}

using regions::kCity;
// The name the city's copy is found by; it has to change along with kCity.
constexpr std::string_view kCityCopy = "CityOnOff(Clone)";

}  // namespace

Object& RegionBoundary::panel() const {
    return *scene().find(Panel_Person->activeInScene() ? "Panel_Person" : "Panel");
}

void RegionBoundary::pause(std::string_view button) {
    Object& shown = panel();
    for (const std::string_view part : {std::string_view("menuback"), button, std::string_view("WaitText")})
        shown.find(part)->setActive(true);
    game().clock().timeScale = 0;
    game().audio().setPaused(true);
    waiting_ = true;
}

void RegionBoundary::resume(Object& panel, std::string_view button) {
    for (const std::string_view part : {std::string_view("menuback"), button, std::string_view("WaitText")})
        panel.find(part)->setActive(false);
    game().clock().timeScale = 1;
    game().audio().setPaused(false);
}

void RegionBoundary::unload(const Ref<Object>& region) {
    // The reference may be empty, as when this boundary has not brought its region in yet.
    if (region) region->destroy();
}

void RegionBoundary::unloadCity() {
    // Looked up by name because the copy may have been made by CityOnOff_Chk or another boundary,
    // each of which keeps a reference of its own.
    CityOnOff = scene().find(kCityCopy);
    unload(CityOnOff);
}

void RegionBoundary::bringIn(std::string_view templateName, Ref<Object>& into, std::function<void()> thenResume) {
    // Cleared at the press and not on arrival, so a second press before the next frame fails the
    // waiting() test and cannot queue another copy.
    waiting_ = false;
    arriving_ = Arrival{std::string(templateName), &into, std::move(thenResume)};
}

void RegionBoundary::onFrame() {
    // Frames go on while the drive is halted; what was destroyed went at the end of the last.
    if (!arriving_) return;
    const Arrival arrival = *std::exchange(arriving_, std::nullopt);
    // Comes after the old region is gone and before the new copy is made, so that the assets of
    // both need not be in memory together.
    game().assets().releaseUnused();
    *arrival.into = scene().instantiate(arrival.templateName);
    arrival.thenResume();
}

void CrossOnOff2::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    if (CityOff->activeSelf()) {
        pause("SummerBtn");
        for (const Ref<Object>& group : {sea, sea2, CityOff}) group->setActive(false);
        unloadCity();
    } else {
        // On the way back the city side's objects and the sea return at once; the city itself
        // waits for CityOn.
        pause("CityOnBtn");
        for (const Ref<Object>& group : {CityOff, sea, sea2}) group->setActive(true);
        unload(Mountain);
    }
}

void CrossOnOff2::SummerM() {
    if (!waiting()) return;
    bringIn("SummerM", Mountain, [this] {
        resume("SummerBtn");
        CityOff->setActive(false);
    });
}

void CrossOnOff2::WinterM() {
    if (!waiting()) return;
    SaveData = storedCar(game().store());
    // The panel that was shown goes, also the one of the driver on foot.
    bringIn("WinterM", Mountain, [this] {
        // Winter also closes SummerBtn, since that is the button the crossing showed for either
        // season.
        resume("SummerBtn");
        CityOff->setActive(false);
    });
}

void CrossOnOff2::CityOn() {
    if (!waiting()) return;
    bringIn(kCity, CityOnOff, [this] { resume("CityOnBtn"); });
}

void CrossOnOff_CityWay::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    // Read before the branches below flip the flag.
    const bool leavingTown = CityOff->activeSelf();
    pause(leavingTown ? "CityHighWayBtn" : "CityOnBtn");
    if (leavingTown) {
        CityOff->setActive(false);
        unloadCity();
    } else {
        CityOff->setActive(true);
        unload(Mountain);
    }
}

void CrossOnOff_CityWay::CityHighWay() {
    if (!waiting()) return;
    bringIn("CityHighWay", Mountain, [this] { resume("CityHighWayBtn"); });
}

void CrossOnOff_CityWay::CityOn() {
    if (!waiting()) return;
    bringIn(kCity, CityOnOff, [this] { resume("CityOnBtn"); });
}

void GinungMapOnOff::onTriggerExit(Collider& other) {
    // Nothing is unloaded here, so the flag still names the old side until a handler below changes
    // it.
    if (isPlayer(other)) pause(CityOff->activeSelf() ? "GinungOnBtn" : "CityOnBtn2");
}

void GinungMapOnOff::GinungOn() {
    if (!waiting()) return;
    CityOff->setActive(false);
    unloadCity();
    bringIn("GinungMap", GinungOnOff, [this] { resume("GinungOnBtn"); });
}

void GinungMapOnOff::CityOn() {
    if (!waiting()) return;
    CityOff->setActive(true);
    unload(GinungOnOff);
    bringIn(kCity, CityOnOff, [this] { resume("CityOnBtn2"); });
}

void CrossOnOff3::onTriggerEnter(Collider& other) {
    if (isPlayer(other) && !CityOff->activeSelf()) CityOff->setActive(true);
}

void CityOnOff_Chk::onCreate() {
    CityOnOff = scene().instantiate(kCity);
}

void CarLoading::onCreate() {
    // Placed at this object's pose, whereas the city is instantiated without one.
    CityOnOff = scene().instantiate("CarLoading", object().pose());
}

}  // namespace kb
