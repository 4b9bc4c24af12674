/*
 * Builds each vehicle and holds the model against the names, materials and sizes that the game
 * relies on. A table lists what single cars need by the path of a part, and the first test adds
 * the needs that they have in common before it looks everything up below the model's body. The
 * other tests compare bounds with the ground and count wheels, lamps and triangles. No frame is
 * run, so vehicles added one after another at the same place do not disturb each other.
 */
#include <map>

#include "common/car_index.h"
#include "content/vehicles/vehicle_model.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "support/game_test.h"

namespace kb {
namespace {

// One material slot of a part, found by the part's path below the body. An empty path means the
// body itself, and an entry without a number means slot 0.
struct Slot {
    const char* path;
    int index = 0;
};
// A part that must carry an animator, and the states which that animator must know by exactly
// these names.
struct States {
    const char* path;
    std::vector<const char*> names;
};

/// What the game asks of one vehicle beyond what it asks of all.
struct Needs {
    // An entry that gives its own paint list replaces this default, so it has to name Body00 again
    // if it wants it; one that sets only other fields by name keeps it.
    std::vector<Slot> paint{{"Body00"}};
    std::vector<Slot> glass;
    std::vector<States> states;
    std::vector<const char*> objects;
};

// The lists stand in the order of the fields: paint, glass, states, objects. Two cars share this
// set, so a change here is asked of both.
const Needs kRacer{{{"Body00"}, {"Body01"}, {"Body02"}, {"Body03"}, {"Body04"}},
                   {{"Glazing"}, {"Body01/Window"}, {"Body02/Window"}},
                   {{"Body01", {"Veneno_DoorUpL", "Veneno_DoorDownL", "DoorIn", "DoorOut"}},
                    {"Body02", {"Veneno_DoorUpR", "Veneno_DoorDownR"}}},
                   {"LightBar/Red", "LightBar/Blue"}};

// A car without an entry is checked for the defaults and the common needs only. An empty list in
// second place means no glass beyond the windscreen, which the test adds for each car.
const std::map<int, Needs> kNeeds{
    {Car::Bugatti,
     {.states = {{"Spoiler",
                  {"Bugatti_spoiler_up", "Bugatti_spoiler_down", "Bugatti_spoiler_UpUp",
                   "Bugatti_spoiler_DownDown"}}}}},
    {Car::Aven,
     {{{"Body00"}, {"Body01"}, {"Body02"}},
      {},
      {{"Body01", {"AvendoorL_Up", "AvendoorL_Down", "DoorIn", "DoorOut"}},
       {"Body02", {"AvendoorR_Up", "AvendoorR_Down"}}}}},
    {Car::R8,
     {{{"Body00"}, {"Body01"}, {"Body02"}},
      {{"Glazing"}, {"Body01/Window", 2}, {"Body02/Window", 2}},
      {{"Body01", {"R8DoorLOpen", "R8DoorLClose", "DoorIn", "DoorOut"}}, {"Body02", {"R8DoorROpen", "R8DoorRClose"}}}}},
    {Car::Ferrari,
     {{{""}, {"body"}, {"Door_L"}, {"Door_R"}},
      {},
      {{"Door_L",
        {"FerrariDoorOpen", "FerrariDoorClose", "FerrariDoorOpen_JU", "FerrariDoorClose_JU", "DoorIn", "DoorOut"}},
       {"Door_R", {"FerrariDoorOpen2", "FerrariDoorClose2", "FerrariDoorOpen2_JU", "FerrariDoorClose2_JU"}}}}},
    {Car::LaFerrari,
     {{{"Body00"}, {"LaFeDoorL/Body01", 1}, {"LaFeDoorR/Body02", 1}, {"Body03"}},
      {},
      {{"LaFeDoorL", {"LaFerrariDoorOpen", "LaFerrariDoorClose", "DoorIn", "DoorOut"}},
       {"LaFeDoorR", {"LaFerrariDoorOpen2", "LaFerrariDoorClose2"}},
       {"Body03", {"Laferrari_SpoilerUp", "Laferrari_SpoilerDown"}}}}},
    {Car::Motorbike, {.objects = {"Fork"}}},
    {Car::Lykan,
     {{{"Body00"}, {"Body01", 2}, {"Body02", 2}, {"Body03"}},
      {{"Glazing"}, {"Body01/Window", 3}, {"Body02/Window", 3}},
      {{"Body01", {"LykandoorL_Up", "LykandoorL_Down", "DoorIn", "DoorOut"}},
       {"Body02", {"LykandoorR_Up", "LykandoorR_Down"}},
       {"Body03", {"Lykan_Spoiler", "Lykan_Spoiler_Down"}}}}},
    {Car::Veneno, kRacer},
    {Car::VenenoRoadster, kRacer},
    {Car::G70,
     {{{"Body00"}, {"Body01"}, {"Body02"}},
      {{"Glazing", 4}},
      {{"Body01", {"G70_DoorL_Open", "G70_DoorL_Close", "G70_DoorL_OpenF", "G70_DoorL_CloseF", "DoorIn", "DoorOut"}},
       {"Body02", {"G70_TrunkOpne", "G70_TrunkClose", "G70_TrunkOpneF", "G70_TrunkCloseF"}},
       {"Sunroof", {"sunroofopen", "sunroofclose"}}}}},
    {Car::Camaro,
     {{{"Body00"}, {"U_MC01/Body01"}, {"U_MC01/Body02"}, {"U_MC01/Body03"}},
      {{"Glazing"}, {"U_MC01/Body01/Window"}, {"U_MC01/Body02/Window", 1}},
      {{"U_MC01/Body01", {"CamaroDoor", "DoorIn", "DoorOut"}},
       {"U_MC01/Body02", {"CamaroDoor2"}},
       {"U_MC01/Body01/Window", {"CamaroWindow11"}},
       {"U_MC01/Body02/Window", {"CamaroWindow12"}},
       {"Glazing", {"CamaroWindow2"}},
       {"U_MC01/Body03", {"CamaroOpen1_1"}},
       {"Roof", {"CamaroOpen1"}},
       {"RoofRear", {"CamaroOpen1_2"}}}}},
    {Car::Mclaren,
     {{{"Body00"}, {"Body04"}, {"Body05"}, {"DoorR/Body02"}, {"DoorL/Body01"}, {"U_SSC03/Wing/Body03"}},
      {{"Glazing"}, {"DoorL/Window"}, {"DoorR/Window"}},
      {{"DoorL", {"animator", "animator_Down", "DoorIn", "DoorOut"}},
       {"DoorR", {"animator", "animator_Down"}},
       {"DoorL/Window", {"animator", "animatorUp"}},
       {"DoorR/Window", {"animator", "animatorUp"}},
       {"Glazing", {"animator", "animatorUp"}},
       {"Body04", {"animator", "animatorUp"}},
       {"Body05", {"animator", "animatorUp"}},
       {"Trunk", {"MclarenTrunk", "MclarenTrunk_Down"}},
       {"U_SSC03/Wing/Body03", {"MclarenSpoiler", "MclarenSpoiler_Down", "MclarenSpoiler2", "MclarenSpoiler_Down2"}}},
      {"EngineView"}}},
    {Car::Sian,
     {{{"Body00"},
       {"DoorL/Body01"},
       {"DoorR/Body02"},
       {"Body03", 1},
       {"CaliperFL/Body07"},
       {"CaliperFR/Body04"},
       {"CaliperRR/Body05"},
       {"CaliperRL/Body06"},
       {"Body08", 1},
       {"Body09", 1},
       {"Body10"}},
      {{"Glazing"}, {"DoorL/Window"}, {"DoorR/Window"}},
      {{"DoorL", {"Sian_DoorL", "Sian_DoorL_Down", "DoorIn", "DoorOut"}},
       {"DoorR", {"Sian_DoorR", "Sian_DoorR_Down"}},
       {"DoorL/Window", {"SianWinL"}},
       {"DoorR/Window", {"SianWinR"}},
       {"Body10", {"SianTrunk", "SianTrunk_Down"}},
       {"Body03", {"Sian_Spoiler1_up", "Sian_Spoiler1_down", "Sian_Spoiler2_up", "Sian_Spoiler2_down"}},
       {"Body08", {"SianOpenAni2", "SianOpenAniUp2"}},
       {"Body09", {"SianOpenAni", "SianOpenAniUp"}}},
      {"TrunkIn", "Body10/TrunkOutIn", "TailLightL", "TailLightR"}}},
};

class Vehicles : public GameTest {
protected:
    static Object& at(const VehicleModel& model, std::string_view path) {
        // The result is dereferenced at once, so the path must exist in the model.
        return path.empty() ? *model.body : *model.body->find(path);
    }

    static const Material& materialOf(const VehicleModel& model, Slot slot) {
        const Ref<MeshRenderer> renderer = at(model, slot.path).get<MeshRenderer>();
        // A slot without triangles would let the right material pass although nothing is drawn
        // with it. The checked access also stops an index beyond the mesh's slots before it is
        // used on the materials.
        EXPECT_FALSE(renderer->mesh->slots().at(slot.index).empty()) << slot.path;
        return *renderer->materials[slot.index];
    }

    /// With every lamp lit and every hidden part shown.
    static int mostTriangles(Object& vehicle) {
        // Each renderer adds its whole mesh, so a mesh that four wheels share counts four times,
        // as it does when drawn.
        int triangles = 0;
        for (const MeshRenderer* renderer : vehicle.getAllBelow<MeshRenderer>())
            triangles += renderer->mesh->triangleCount();
        return triangles;
    }

    static void expectLamps(const VehicleModel& model) {
        EXPECT_EQ(materialOf(model, {"BackLight"}).mainTexture, model.idleLamps);
        for (const char* lamp : {"HeadLight", "SignalFL", "SignalFR", "SignalRL", "SignalRR", "BrakeLightL",
                                 "BrakeLightR", "ReverseLight"}) {
            EXPECT_FALSE(at(model, lamp).activeSelf()) << lamp;
        }
        // Left is negative x and forward is positive z: the front left signal must lie wholly on
        // the left, and its rearmost point ahead of the foremost point of the rear one. This
        // catches lamps that are swapped or mirrored.
        EXPECT_LT(at(model, "SignalFL").get<MeshRenderer>()->bounds().max.x, 0);
        EXPECT_GT(at(model, "SignalFL").get<MeshRenderer>()->bounds().min.z,
                  at(model, "SignalRL").get<MeshRenderer>()->bounds().max.z);
    }
};

TEST_F(Vehicles, EachHasEveryPathSlotAndStateThatTheGameAsksFor) {
    for (int car = 0; car < kCarCount; ++car) {
        SCOPED_TRACE(car);
        Object& vehicle = scene().add("Vehicle");
        const VehicleModel model = addVehicle(vehicle, car);
        // A copy, because the common needs are appended to it and the table is constant.
        Needs needs = kNeeds.contains(car) ? kNeeds.at(car) : Needs{};
        needs.objects.insert(needs.objects.end(), {"PaintPos", "InsideView", "DayLightL", "DayLightR"});
        needs.glass.push_back({"Windscreen"});
        // The motorbike is not asked for a steering wheel, an airbag or wipers.
        if (car != Car::Motorbike) {
            needs.objects.insert(needs.objects.end(), {"Interior/SteeringWheel", "Interior/Airbag"});
            needs.states.push_back({"Wipers", {"Wiper"}});
        }

        for (const char* path : needs.objects) EXPECT_TRUE(model.body->find(path)) << path;
        // Addresses are compared, not colours: each painted slot must hold the very material that
        // the model hands out, so that one change of paint reaches them all. An equal copy would
        // fail.
        for (const Slot slot : needs.paint) EXPECT_EQ(&materialOf(model, slot), model.paint.get()) << slot.path;
        for (const Slot slot : needs.glass) EXPECT_EQ(materialOf(model, slot).shading, Shading::Glass) << slot.path;
        for (const auto& [path, names] : needs.states) {
            for (const char* name : names) EXPECT_TRUE(at(model, path).get<Animator>()->hasState(name)) << name;
        }
        // The paint wave takes every object whose name starts so for a painted one.
        model.body->visit([&](Object& part) {
            // The part's own name counts here, not its path, so Body01 below a door is included.
            // The match heeds capitals, and a part called body is passed over.
            if (!part.name.starts_with("Body")) return;
            EXPECT_GT(std::ranges::count(part.get<MeshRenderer>()->materials, model.paint), 0) << part.name;
        });
        expectLamps(model);
        EXPECT_LE(mostTriangles(vehicle), 15000);
    }
}

TEST_F(Vehicles, EachStandsOnItsWheelsWithItsBodyClearOfTheGround) {
    for (int car = 0; car < kCarCount; ++car) {
        SCOPED_TRACE(car);
        const VehicleModel model = addVehicle(scene().add("Vehicle"), car);
        // The lowest point of each wheel may miss the ground by 6 mm, which leaves room for a tyre
        // built of flat pieces.
        for (const Ref<Object>& wheel : model.wheels)
            EXPECT_NEAR(wheel->get<MeshRenderer>()->bounds().min.y, model.layout.groundY, 0.006f);
        for (const MeshRenderer* part : model.body->getAllBelow<MeshRenderer>()) {
            // At least 5 cm must stay free. The wheels touch the ground and would fail this, so
            // they must not be placed below the body.
            EXPECT_GT(part->bounds().min.y, model.layout.groundY + 0.05f) << part->object().name;
        }
    }
}

TEST_F(Vehicles, TrafficIsCoarseAndHasItsLamps) {
    for (int kind = 0; kind < kTrafficKindCount; ++kind) {
        SCOPED_TRACE(kind);
        Object& vehicle = scene().add("Vehicle");
        const VehicleModel model = addTrafficVehicle(vehicle, static_cast<TrafficKind>(kind));
        // The dump truck has a third pair of wheels; each other kind has four.
        EXPECT_EQ(model.wheels.count(), static_cast<TrafficKind>(kind) == TrafficKind::DumpTruck ? 6 : 4);
        expectLamps(model);
        // A tenth of what a car of the player's may have, counted in the same way with hidden
        // lamps included.
        EXPECT_LE(mostTriangles(vehicle), 1500);
    }
}

}  // namespace
}  // namespace kb
