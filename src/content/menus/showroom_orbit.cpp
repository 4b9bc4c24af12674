// The orbit rig on the showroom's camera, and the technical overlay that grows in round the turntable while the camera
// looks from either side: arcs and ticks on the floor, and a card of the vehicle's measurements beside it.

#include <fmt/core.h>

#include "content/menus/showroom_views.h"
#include "content/sounds/effects.h"
#include "content/vehicles/vehicle_model.h"
#include "engine/game.h"
#include "engine/platform/locale.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/theme.h"
#include "menu/decorations.h"
#include "menu/mesh_anims.h"
#include "menu/orbit_camera.h"
#include "menu/showroom_services.h"
#include "menu/small_menus.h"

namespace kb::menus {
namespace {

// The rig turns freely round the vehicle, and between a low look along the floor and a steep one from above.
constexpr float kLowestPitch = 2, kSteepestPitch = 24;  // degrees down
constexpr float kDegreesPerPixel = 0.22f;
constexpr float kFollowRate = 5;               // the rig covers a tenth of the way to the finger each step
constexpr float kNearest = 6, kFarthest = 14;  // metres from the pivot, for a zoom

/// The yaws of the rig, round either side of its start at 140 degrees, at which the overlay grows in.
struct AngleWindow {
    float from, to;  // degrees
    float centre() const { return (from + to) / 2; }
};
constexpr AngleWindow kWindows[] = {{30, 90}, {190, 250}};

constexpr float kFloorLift = 0.015f;  // metres over the floor, clear of its marks
constexpr float kInnerArc = 2.5f;     // metres: inside the turntable's scale, where the arcs show before the vehicle
constexpr Color kLine = theme::kAccent.withAlpha(0.9f);
constexpr Color kFaint = theme::kInk.withAlpha(0.45f);
constexpr Color kCardColor = rgb(0x121822, 0.62f);

/// What one card says: its title and three measurements of the vehicle on show, each a term and metres.
struct Measure {
    std::string_view term;
    float (*of)(const VehicleLayout& layout);
};
struct Card {
    std::string_view title;
    Measure rows[3];
};
constexpr Card kCards[] = {
    {"menu.specs.size",
     {{"menu.specs.length", [](const VehicleLayout& l) { return l.body.size().z; }},
      {"menu.specs.width", [](const VehicleLayout& l) { return l.body.size().x; }},
      {"menu.specs.height", [](const VehicleLayout& l) { return l.body.max.y - l.groundY; }}}},
    {"menu.specs.chassis",
     {{"menu.specs.wheelbase", [](const VehicleLayout& l) { return l.frontWheel.z - l.rearWheel.z; }},
      {"menu.specs.track", [](const VehicleLayout& l) { return 2 * std::abs(l.frontWheel.x); }},
      {"menu.specs.wheel", [](const VehicleLayout& l) { return 2 * l.wheelRadius; }}}},
};

/// A 3D text that says a term, or a measurement of the vehicle on show, in the player's language; written again each
/// time it is shown and each time another vehicle comes on show.
class SpecText : public Component {
public:
    SpecText(DemoManager& manager, TextMesh& text, std::string_view term, const Measure* measure = nullptr)
        : manager_(manager), text_(text), term_(term), measure_(measure) {}

private:
    void onCreate() override { manager_->onVehicleShown.add(*this, &SpecText::write); }
    void onEnable() override { write(); }
    void write() {
        if (!object().activeInScene()) return;
        if (!measure_) return text_->setText(game().locale().text(term_));
        const VehicleLayout& layout = vehiclePlan(game().assets(), manager_->index())->layout;
        text_->setText(fmt::format("{:.2f} m", measure_->of(layout)));
    }

    Ref<DemoManager> manager_;
    Ref<TextMesh> text_;
    std::string term_;
    const Measure* measure_;
};

/// In the plane of a card, whose y is up and whose z looks away from the camera: a shape laid along `along`.
Quat inCard(Vec3 along) {
    return lookRotation(along, -kForward);
}

template <class Shape>
Shape& addShape(Object& parent, std::string_view name, Vec3 at, Quat rotation, MaterialPtr coat) {
    Object& object = parent.addChild(name, at, rotation);
    object.add<MeshRenderer>(nullptr, std::move(coat)).castsShadows = false;
    return object.add<Shape>();
}

}  // namespace

MaterialPtr lineCoat(Color color, Decal layer) {
    MaterialPtr coat = layer == Decal::None ? materials::blended(color) : materials::decal(layer, color);
    coat->shading = Shading::Unlit;
    coat->twoSided = true;
    coat->fogged = false;
    return coat;
}

RingMesh& addArc(Object& parent, std::string_view name, float radius, float width, float start, float sweep,
                 MaterialPtr coat) {
    // A ring grows from its own 0 degrees, so the object is turned to start it where wanted.
    auto& arc = addShape<RingMesh>(parent, name, kZero, euler(0, -start, 0), std::move(coat));
    arc._ringRadius = radius;
    arc.ringWidth = width;
    arc._angleEnd = sweep;
    arc.segment = std::max(2, static_cast<int>(std::abs(sweep) / 4));
    arc.InitMesh();
    return arc;
}

namespace {

RectMesh& addBar(Object& parent, std::string_view name, Vec3 at, Quat rotation, float width, float length,
                 MaterialPtr coat) {
    auto& bar = addShape<RectMesh>(parent, name, at, rotation, std::move(coat));
    bar.m_Width = width;
    bar.m_Length = length;
    bar.lengthAlign = PivotAlign::Left;
    bar.InitMesh();
    return bar;
}

/// Arcs round the near side of the turntable, a scale of ticks under the camera, and a marker that sweeps to and fro.
void addFloorMarks(Object& window, int side) {
    Object& arcs = window.addChild("Arcs", kUp * kFloorLift);
    auto& arcsIn = arcs.add<RingMeshAnim>();
    arcsIn.maxDuration = 0.9f;
    const float lead = side == 0 ? 1 : -1;  // the arcs open towards the car's far side
    addArc(arcs, "Rim", kInnerArc, 0.035f, side == 0 ? 0 : 180, -180 * lead, lineCoat(kLine));
    addArc(arcs, "Guide", kInnerArc + 0.3f, 0.012f, side == 0 ? -25 : 205, -130 * lead, lineCoat(kFaint));
    Object& sweeper = arcs.addChild("Sweeper", kZero, euler(0, 18, 0));
    addArc(sweeper, "Marker", kInnerArc + 0.15f, 0.09f, -85, -10, lineCoat(theme::kAccent.withAlpha(0.7f)));
    auto& rocking = sweeper.add<RotateYoyo>();
    rocking.duration = 1.6f;
    rocking.targetAngle = {0, -18, 0};

    Object& ticks = window.addChild("Ticks", kUp * kFloorLift);
    auto& ticksIn = ticks.add<RectMeshAnim>();
    ticksIn.maxDelay = 0.35f;
    for (int tick = 0; tick <= 20; ++tick) {
        const float angle = -40 - 5.0f * tick;  // degrees round from the camera's right
        const Vec3 out = euler(0, -angle, 0) * Vec3(1, 0, 0);
        const float length = tick % 5 == 0 ? 0.2f : 0.09f;
        addBar(ticks, "Tick", out * (kInnerArc + 0.06f), lookRotation(out), 0.012f, length,
               lineCoat(tick % 5 == 0 ? kLine : kFaint));
    }
}

/// A card of three measurements over the vehicle, facing the camera in the middle of the window.
void addSpecCard(Object& window, DemoManager& manager, int side, float pitch) {
    constexpr float kWidth = 1.75f, kHeight = 0.86f, kTitle = 0.16f, kLineSize = 0.115f;
    constexpr float kFirstRow = -0.35f, kRowPitch = -0.16f, kValueEnd = kWidth - 0.08f;
    // Near the turntable's axis and clear of the tallest roof, so that it stays over the vehicle however far round
    // the window the camera has turned.
    // A little right of the middle, clear of the vehicle's name on a narrow screen.
    constexpr float kScale = 0.76f, kRightOfMiddle = 0.35f;
    const Vec3 topLeft{kRightOfMiddle - kScale * (kWidth / 2 - 0.04f), 2.35f, 0};
    Object& card = window.addChild("Card", topLeft, euler(pitch, 0, 0)).setLocalScale(Vec3(kScale));

    Object& frame = card.addChild("Frame");
    auto& frameIn = frame.add<RectMeshAnim>();
    frameIn.minDuration = 0.35f;
    frameIn.maxDuration = 0.45f;
    auto& panel = addBar(frame, "Panel", {-0.08f, 0.08f, 0.01f}, inCard(-kUp), kWidth + 0.08f, kHeight,
                         lineCoat(kCardColor, Decal::Paving));
    panel.widthAlign = PivotAlign::Right;  // across the card, which the turned plane mirrors
    panel.InitMesh();
    addBar(frame, "Edge", {-0.08f, 0.08f, 0}, inCard(-kUp), 0.025f, kHeight, lineCoat(theme::kAccent, Decal::Stain));
    addBar(frame, "Rule", {0, -0.2f, 0}, inCard(kRight), 0.008f, kWidth - 0.08f, lineCoat(kFaint, Decal::Stain));

    Object& gauge = card.addChild("Gauge", {kValueEnd - 0.1f, -0.08f, 0}, inCard(kUp));
    auto& gaugeIn = gauge.add<RingMeshAnim>();
    gaugeIn.maxDuration = 0.8f;
    Object& spinning = gauge.addChild("Spinning");
    auto& spin = spinning.add<RotateChildren>();
    spin.minSpeed = 1.2f;
    spin.maxSpeed = 2.6f;
    addArc(spinning, "Outer", 0.075f, 0.012f, 0, 270, lineCoat(theme::kAccent, Decal::Stain));
    addArc(spinning, "Inner", 0.045f, 0.02f, 0, 120, lineCoat(kFaint, Decal::Stain));

    Object& words = card.addChild("Words");
    words.add<TextMeshAnim>().maxDelay = 0.3f;
    const Card& text = kCards[side];
    const auto write = [&](std::string_view name, Vec2 at, TextStyle style, float box, std::string_view term,
                           const Measure* measure = nullptr) {
        Object& line = words.addChild(name, {at.x, at.y, -0.02f});
        TextMesh& mesh = addTextMesh(line, "", {.text = style, .box = {box, 0}, .glows = true});
        mesh.renderer().castsShadows = false;
        line.add<SpecText>(manager, mesh, term, measure);
    };
    const TextStyle title{.size = kTitle, .bold = true, .align = kMiddleLeft, .color = theme::kInk, .wraps = false};
    write("Title", {0.7f, -0.1f}, title, 1.4f, text.title);
    for (int row = 0; row < 3; ++row) {
        const float y = kFirstRow + row * kRowPitch;
        const Measure& measure = text.rows[row];
        const TextStyle label{.size = kLineSize, .align = kMiddleLeft, .color = theme::kInk, .wraps = false};
        write("Label", {0.4f, y}, label, 0.8f, measure.term);
        write("Value", {kValueEnd - 0.3f, y},
              {.size = kLineSize, .bold = true, .align = kMiddleRight, .color = theme::kAccent, .wraps = false}, 0.6f,
              {}, &measure);
    }
}

}  // namespace

void addOrbitRig(Object& pivot, DemoManager& manager, float pitch) {
    auto& orbit = pivot.add<CameraOrbit>();
    orbit.cameraRootTf = pivot;
    orbit.cameraTf = *pivot.find("Main Camera");
    orbit.freeOrbitParameter = {true, kLowestPitch, kSteepestPitch, false, 0, 0, kFollowRate, kDegreesPerPixel};
    orbit.eulerAngle = orbit.targetEulerAngle = {pitch, 0, 0};
    orbit.minDistance = kNearest;
    orbit.maxDistance = kFarthest;
    for (const AngleWindow& window : kWindows) {
        orbit.yMinAngles.push_back(window.from);
        orbit.yMaxAngles.push_back(window.to);
    }

    // Seen only from the showroom's camera, not on the title's flight.
    Object& overlay = pivot.scene().add("OrbitOverlay");
    manager.object().add<ShownWhile>(overlay, [camera = Ref<Object>(pivot)] { return camera->activeInScene(); });
    auto& groups = overlay.add<MeshAnimManager>();
    for (int side = 0; side < 2; ++side) {
        Object& window = overlay.addChild(side == 0 ? "Left" : "Right", kZero, euler(0, kWindows[side].centre(), 0));
        addFloorMarks(window, side);
        addSpecCard(window, manager, side, pitch);
        (side == 0 ? groups.leftRoot : groups.rightRoot) = window;
    }
}

void addShowroomServices(Canvas& canvas) {
    Object& object = canvas.object();
    object.add<MouseLock>().raycaster = canvas;
    auto& sounds = object.add<SoundManager>();
    sounds.audioSource = sounds::addSource(object, SoundEffect::LightOpen);
    Assets& assets = object.scene().game().assets();
    sounds.lightOpen = sounds::effect(assets, SoundEffect::LightOpen);
    sounds.lightClose = sounds::effect(assets, SoundEffect::LightClose);
    sounds.explode = sounds::effect(assets, SoundEffect::Explode);
    sounds.colorWheel = sounds::effect(assets, SoundEffect::ColorWheel);
    sounds.carColorChange = sounds::effect(assets, SoundEffect::CarColorChange);
}

}  // namespace kb::menus
