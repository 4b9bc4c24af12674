// What stands beside the course to tell the candidate where to go.

#include "content/scenery/signs.h"

#include "content/course/builders.h"
#include "content/roads/paving.h"
#include "content/roads/signal_heads.h"
#include "content/scenery/shapes.h"
#include "judging/signals/traffic_lights.h"
#include "judging/signals/walk_signals.h"

namespace kb::course {
namespace {

// Sets up the gantries, signs, route boards and signals along the course. Places are given as a
// lane's point and heading, then shifted by kToVerge to a post behind the kerb on the right, so a
// sign follows its lane when the layout changes. The traffic lights share one texture with a row
// of lamps for each phase, and a head shows a phase by the vertical offset of its own material.
// addLights() returns the two heads in the order of stopLines().
constexpr Color kSteel = rgb(0xA9AEB4);
/// From the middle of a lane to a post on its verge.
constexpr Vec3 kToVerge{kLaneWidth / 2 + kShoulder + 1.1f, kKerbHeight, 0};

constexpr float kLampRow = 0.2f;  // of the texture's height
constexpr Vec2 kHeadSize{4, 1};

/// A row of four lamps for each phase, which begins at the phase's value: red, amber, the left arrow and green.
TexturePtr lampRows() {
    constexpr Color kHousing = rgb(0x15171A), kDark = rgb(0x2B2F33), kGreen = rgb(0x22F0A0);
    // Every row is kLampRow high, so the phases' values must lie at least 0.2 apart or the rows
    // would overlap. A row is 48 of the 240 pixels, which makes its four lamps square.
    const std::pair<float, std::array<Color, 4>> rows[] = {
        {SimultaneousPhase::kGo, {kDark, kDark, kGreen, kGreen}},
        {SimultaneousPhase::kYellow, {kDark, rgb(0xFFC020), kDark, kDark}},
        {SimultaneousPhase::kRed, {rgb(0xFF3524), kDark, kDark, kDark}},
    };
    return std::make_shared<Texture>(Picture::generate(192, 240, [&](Vec2 uv) {
        const int lamp = static_cast<int>(uv.x * 4);
        for (const auto& [phase, colors] : rows) {
            const Vec2 p(uv.x * 4 - static_cast<float>(lamp) - 0.5f, (uv.y - phase) / kLampRow - 0.5f);
            if (length(p) > 0.42f) continue;
            // A bar, or a head with its tip at x = -0.38 that widens to the right until x = 0.05:
            // an arrow to the left. The rest of that lamp stays dark even when it is lit.
            const bool onArrow = std::abs(p.y) < 0.08f || (p.x < 0.05f && std::abs(p.y) < p.x + 0.38f);
            return lamp != 2 || onArrow ? colors[lamp] : kDark;
        }
        return kHousing;
    }));
}

/// Over the zebras of the side roads, whose pedestrians walk while the candidate has green.
void addWalkSignals(Scenery& scenery) {
    for (const Heading side : {East, West}) {
        const Site zebra = scenery.at(onRoad(0, 0, side)).at({0, 0, 3 - kJunction});
        for (const float turn : {-90, 90}) {
            // After the turn, z leads across the road to a post 0.9 m behind the kerb. The two
            // turned sites have opposite right hands, so the sign of x follows the turn to keep
            // both posts on the same side of the zebra; a fixed 1.5 would set them diagonally.
            const Vec3 foot(std::copysign(1.5f, turn), kKerbHeight, kHalfRoad + 0.9f);
            const Pose head = addWalkSignalPost(zebra.at(kZero, turn).at(foot));
            MeshRenderer& face = addWalkFace(scenery.object(), head);
            face.object().add<WalkSignal>(walk_signals::SignWalk_Ginung);
        }
    }
}

}  // namespace

// An overhead frame across both lanes, with its board over the given lane only; it has nothing to
// do with the Gate of the layout. The site is in the middle of the lane, so the road's middle is
// half a lane to its left.
void addGate(const Site& lane, std::string_view words, Color color) {
    constexpr float kHeight = 4.7f;
    const Site road = lane.at({-kLaneWidth / 2, 0, 0});
    const float x = kHalfRoad + 0.7f;
    for (const float side : {-x, x}) {
        shapes::pole(road.draw(Skin::Fixture, kSteel), {side, 0, 0.2f}, {side, kHeight + 0.5f, 0.2f}, 0.13f);
    }
    shapes::pole(road.draw(Skin::Fixture, kSteel), {-x, kHeight, 0.2f}, {x, kHeight, 0.2f}, 0.09f);
    addBoard(lane, words, kUp * kHeight, {5.4f, 1.2f}, color);
}

void addSigns(Scenery& scenery, const Bay& bay) {
    const auto beside = [&](float x, float z, Heading heading) {
        return scenery.at(inLane(x, z, heading)).at(kToVerge);
    };
    addGate(scenery.at(inLane(kWest, kFinish, South)), "종료  FINISH", rgb(0xC03A32));
    addGate(scenery.at(inLane(kEast, kFastFrom, North)), "가속구간  SPEED UP", kSignBlue);
    addGuideSign(beside(kWest, kStart - 9, South), {{"출발", "Start", 0}}, kSignGreen);

    addSign(beside(kWest, 6, South), Sign::Limit20);
    addSign(beside(kWest, kHillFoot + 4, South), Sign::Slope, "경사로");
    // Takes only the position from the hill, since its pose is pitched and would tilt the post.
    // Facing south, the right-hand verge is towards -x, and the foot goes 0.6 m below the road's
    // surface there.
    addSign(scenery.at(onHill(kHillBoxTo).position + Vec3(-kToVerge.x, -0.6f, 0), South), Sign::Stop, "3초 정지");
    addSign(beside(kWest, -60, South), Sign::Bend);
    addSign(beside(0, -40, North), Sign::Crossroads, "교차로");
    // Measured from the bay's near side, so a wider bay pushes the sign back and its post stays
    // out of the opening: x = 21 for a width of 4.
    addSign(beside(Bay::kX - bay.width / 2 - 3, kNorth, East), Sign::Parking, "직각주차");
    addSign(beside(kEast, kFastTo, North), Sign::Limit20, "감속");
    addSignboard(scenery.at(plan(Bay::kX, Bay::kMouth - bay.depth - 2, kKerbHeight), South), "직각주차  T-PARKING",
                 {4.4f, 0.9f});

    struct Pointer {
        Site site;
        Destination destination;
    };
    // The angle is the turn to take from that heading: -90 left, 0 straight on, 90 right. It has
    // to agree with the route and with the arrows on the road.
    const Pointer pointers[] = {
        {beside(-11, kSouth, East), {"교차로", "Crossing", -90}},
        {beside(0, -24, North), {"직각주차", "T-parking", 0}},
        {beside(0, 64, North), {"직각주차", "T-parking", 90}},
        {beside(kEast, 18, South), {"교차로", "Crossing", 90}},
        {beside(24, 0, West), {"가속구간", "Acceleration", -90}},
        {beside(0, -64, South), {"가속구간", "Acceleration", -90}},
        {beside(kEast, -12, North), {"가속구간", "Acceleration", 0}},
        {beside(12, kNorth, West), {"종료", "Finish", 0}},
    };
    // Low enough to be seen under the mirrors and the help line.
    for (const auto& [site, destination] : pointers) {
        constexpr Vec2 kBoard{2.6f, 2};
        // The board is 1.3 m to either side of its middle. At the usual 4.05 m from the lane it
        // would hang 0.2 m over the kerb; moved by 0.6 m it stays 0.4 m behind it.
        const Site board = site.at(kRight * 0.6f);
        for (const float x : {-1, 1}) {
            shapes::pole(board.draw(Skin::Fixture, kSteel), {x, 0, 0.15f}, {x, 1 + kBoard.y, 0.15f}, 0.06f);
        }
        addRouteBoard(board.at(kUp * (1.1f + kBoard.y / 2)), {destination}, kBoard, kSignGreen);
    }

    // Headings in which the route never passes these places.
    for (const Site& wrongWay :
         {beside(kJunction, 0, East), beside(-kJunction, 0, West), beside(-kJunction, kSouth, West),
          beside(kEast, -kJunction, South), beside(0, kNorth - kJunction, South), beside(kWest + kJunction, 0, East)}) {
        addSign(wrongWay, Sign::NoEntry);
    }
}

Lights addLights(Scenery& scenery) {
    constexpr float kHeight = 4.7f;
    const TexturePtr lamps = lampRows();
    Lights lights;
    for (const int pass : {0, 1}) {
        // Beyond the crossing, where it can still be seen from the stop line.
        const Site lane = scenery.at(stopLines()[pass]).at(kForward * (2 * kJunction - 1));
        const Site mast = lane.at(kToVerge);
        shapes::pole(mast.draw(Skin::Fixture, kSteel), kZero, kUp * (kHeight + 0.4f), 0.15f);
        shapes::pole(mast.draw(Skin::Fixture, kSteel), kUp * kHeight, {-kToVerge.x, kHeight, 0}, 0.08f);
        // The lane's site is at road level but the mast stands on the kerb, so the kerb's height
        // is added to bring the head level with the arm.
        const Site head = lane.at({0, kHeight + kKerbHeight, -0.4f});
        head.draw(Skin::Fixture, rgb(0x15171A)).box(kForward * 0.2f, {kHeadSize + 0.2f, 0.3f});

        MeshBuilder face;
        shapes::panel(face, kZero, kHeadSize, {{0, 0}, {1, kLampRow}});
        const MaterialPtr material = materials::unlit(kWhite, lamps);
        // The panel covers only the first 0.2 of the texture, and this offset slides that window
        // to the red row. A material for each head lets the two passes show different phases.
        material->textureOffset = {0, SimultaneousPhase::kRed};
        Object& light = scenery.object().scene().add("CrossSign").setPose(head.pose());
        lights[pass] = light.add<MeshRenderer>(face.build(), material);
        lights[pass]->mergeable = false;
        light.add<SignLightAniDONGSI_Ginung>();
    }
    addWalkSignals(scenery);
    return lights;
}

}  // namespace kb::course
