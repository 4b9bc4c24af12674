#include "common/layers.h"
#include "content/menus/showroom_views.h"
#include "content/menus/studio.h"
#include "content/scenes/menu_scenes.h"
#include "content/sounds/effects.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "menu/showroom_services.h"
#include "menu/small_menus.h"

namespace kb {
namespace {

using namespace menus;

/// Once round the vehicle. They aim low, to lift it clear of the mode cards, and lie close together, as the camera
/// flies straight from one to the next.
constexpr Shot kTitleFlight[] = {
    {178, 5, 9.0f, 0.3f},  {218, 8, 9.2f, 0.24f}, {262, 5, 9.8f, 0.28f},  {310, 9, 9.4f, 0.2f},
    {356, 6, 9.0f, 0.28f}, {42, 7, 9.2f, 0.26f},  {92, 12, 10.0f, 0.14f}, {140, 6, 9.0f, 0.28f},
};
constexpr Shot kOpeningShot = kTitleFlight[std::size(kTitleFlight) - 1];
constexpr Shot kShowroomShot{140, 9, 8.2f, 0.6f};

void addTitleCamera(Scene& scene, DemoManager& manager, Object& arrivalFade) {
    Object& eye = scene.add("Camera1").setPose(kOpeningShot.pose());
    addStudioCamera(eye);
    auto& flight = eye.add<cameraMoveTest>();
    Object& wayPoints = scene.add("WayPoints");
    for (const Shot& shot : kTitleFlight)
        flight.ToCamera.push_back(wayPoints.addChild("WayPoint").setPose(shot.pose()));
    flight.LerpTime = 1000;  // about eleven seconds a leg
    flight.FadeShowAni = arrivalFade;
    flight.Driverlicense1 = manager.DriverLicense1;
    flight.Driverlicense2 = manager.DriverLicense2;
    manager.Camera1 = eye;
    manager.cameramovetest = flight;
}

/// A pivot over the turntable, with the camera back along its z axis, which a finger turns round the vehicle.
Object& addShowroomCamera(Scene& scene, DemoManager& manager) {
    // The orbit adds the pitch to a level pivot, so that a drag across turns it about the vertical.
    Object& pivot = scene.add("Camera2", kUp * kShowroomShot.aimHeight, euler(0, kShowroomShot.yaw, 0));
    addStudioCamera(pivot.addChild("Main Camera", kForward * -kShowroomShot.range));
    addOrbitRig(pivot, manager, kShowroomShot.pitch);
    return pivot.setActive(false);
}

/// Soft boxes over the turntable, high enough to stay above every view of the vehicle: what its paint reflects.
void addSoftBoxes(Object& studio) {
    constexpr float kCeiling = 6.5f;  // metres
    MeshBuilder mesh;
    mesh.floor({0, kCeiling, 0}, {6, 2.6f});
    for (const float side : {-1.0f, 1.0f}) mesh.floor({0, kCeiling, side * 4.2f}, {9, 0.7f});
    // A ring farther out, which the bonnets and roofs see.
    constexpr int kRing = 8;
    for (int panel = 0; panel < kRing; ++panel) {
        const Quat turn = euler(0, 360.0f * panel / kRing, 0);
        const Vec3 middle = turn * Vec3(0, 0, 7.5f) + kUp * kCeiling;
        const Vec3 along = turn * kRight * 1.6f, across = turn * kForward * 0.45f;
        mesh.quad(middle - along - across, middle - along + across, middle + along + across, middle + along - across);
    }
    // Over them, the ceiling that they light, short of the walls so that no view of the vehicle reaches it.
    constexpr float kCeilingRadius = 14;  // metres
    mesh.color(rgb(0x4c5670));
    for (int side = 0; side < 24; ++side) {
        const auto rim = [&](int at) { return euler(0, 15.0f * at, 0) * Vec3(0, kCeiling + 0.3f, kCeilingRadius); };
        mesh.triangle(kUp * (kCeiling + 0.3f), rim(side), rim(side + 1));
    }
    MaterialPtr light = materials::unlit();
    light->twoSided = true;
    light->fogged = false;
    studio.addChild("SoftBoxes").add<MeshRenderer>(mesh.build(), std::move(light)).castsShadows = false;
}

/// Lets glossy paint reflect the studio itself, drawn once round the turntable without what stands on it, and tells the
/// canvas's active size.
void addStudioServices(Scene& scene, Canvas& canvas) {
    Object& studio = *scene.find("Studio");
    addSoftBoxes(studio);
    studio.setLayerOfTree(Layer::Backdrop);
    const CubeTexture::Capture room{.point = kUp * 0.8f,
                                    .side = 128,
                                    .nearClip = 0.1f,
                                    .farClip = 60,
                                    .layerMask = 1u << Layer::Backdrop,
                                    .background = rgb(0x121a30)};
    Object& services = scene.add("StudioServices");
    auto& reflections = services.add<SetGlobalShaderValue>();
    reflections.cubeMap = CubeTexture::ofScene(room);
    reflections.cubeMapBlur = CubeTexture::blurredCopy(reflections.cubeMap, 30);
    services.add<ScreenResize>().canvasScaler = canvas;
}

}  // namespace

SceneBuild buildShowroom(Scene& scene) {
    Object& hub = scene.add("DemoManager");
    auto& manager = hub.add<DemoManager>();
    manager.AllThings = addStudio(scene);
    for (int car = 0; car < kCarCount; ++car) {
        manager.sportsCars.push_back(addDisplayVehicle(*manager.AllThings, car));
        manager.sportsCars.back()->object().setActive(false);
    }
    co_yield 0.4f;

    Canvas& canvas = addMenuCanvas(scene);
    Object& arrivalFade = addFade(canvas, "ArrivalFade", {{0, 0}, {0.8f, 0.3f}, {1.9f, 0}}).object();
    addShowroomView(canvas, manager);
    addTitleView(canvas, manager);
    addLoadingScreen(canvas);
    addStudioServices(scene, canvas);
    Image& viewFade = addFade(canvas, "ViewFade", {{0, 0}, {0.85f, 1}, {1.05f, 1}, {1.8f, 0}});
    viewFade.blocksFingers = true;
    manager.FadeShowAni = viewFade.object();
    manager.FirstFade = addFade(canvas, "FirstFade", {{0, 1}, {0.5f, 0}}).object();
    co_yield 0.8f;

    addTitleCamera(scene, manager, arrivalFade);
    manager.Camera2 = addShowroomCamera(scene, manager);
    manager.ButtonSound = clickOf(canvas);
    addShowroomServices(canvas);
    addShowroomEffects(canvas, manager);
    manager.ColorSound = sounds::addSource(hub, SoundEffect::Paint);
    hub.add<ShownWhile>(addMusic(scene), [&canvas] { return !canvas.object().find(kIntroFilm); });
}

}  // namespace kb
