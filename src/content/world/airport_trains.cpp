// The airport's trains: two short sets that shuttle along a raised guideway on the airport's east side, between a
// station at each end, in which each is taken back to its start unseen.

#include "content/scenery/shapes.h"
#include "content/world/airport_layout.h"
#include "content/world/airport_parts.h"
#include "content/world/site_kit.h"
#include "world/rides/trains.h"

namespace kb::airport {
namespace {

constexpr float kTrackGap = 3;      // metres from the guideway's middle to each track
constexpr float kTrainLength = 30;  // three cars
constexpr float kStationLength = 60;
constexpr float kSpeed = 16;  // m/s
constexpr float kLength = kGuidewayTo - kGuidewayFrom;
/// The way the trains count their places: x runs north along a track from its frame, which for the second track lies
/// far south of the airport, so that its turning place at x = 2000 is the north station.
constexpr float kSecondFrame = kGuidewayTo - 2000;

void addTrainBody(Object& train, Color livery) {
    Scenery body(train);
    const Site site = body.at(kZero);
    constexpr float kCar = kTrainLength / 3;
    for (int car = 0; car < 3; ++car) {
        const float z = (car - 1) * kCar;
        site.draw(Skin::Plain, kWhite).roundedBox({0, 2.0f, z}, {2.8f, 2.9f, kCar - 0.5f}, 0.6f, 2);
        for (const float x : {-1.41f, 1.41f}) {
            site.draw(Skin::Lamp, rgb(0x203040)).box({x, 2.4f, z}, {0.05f, 1.1f, kCar - 2.5f});
            site.draw(Skin::Plain, livery).box({x, 1.2f, z}, {0.05f, 0.35f, kCar - 0.8f});
        }
    }
    for (const float end : {-1.0f, 1.0f}) {
        const Site face = site.at({0, 0, end * (kTrainLength / 2 - 0.2f)}, end > 0 ? 0.0f : 180.0f);
        shapes::panel(face.draw(Skin::Lamp, rgb(0x203040)), {0, 2.5f, 0.02f}, {2.2f, 1.1f});
        shapes::panel(face.draw(Skin::Plain, livery), {0, 1.1f, 0.02f}, {2.4f, 0.6f});
    }
    body.finish();
}

/// A track's frame: x along it, northwards, from `south`.
Object& addTrack(Object& trains, std::string_view name, float x, float south) {
    return trains.addChild(name, {x, kGuidewayHeight, south}, euler(0, -90, 0));
}

void addGuideway(Scenery& scenery) {
    const Site deck = scenery.at({kGuidewayX, kGuidewayHeight, (kGuidewayFrom + kGuidewayTo) / 2});
    constexpr float kWidth = 4 * kTrackGap;
    deck.draw(Skin::Plain, rgb(0xD9D6CF)).box({0, -0.7f, 0}, {kWidth, 1.4f, kLength});
    for (const float x : {-kTrackGap, kTrackGap})
        deck.draw(Skin::Fixture, rgb(0x8E949B)).box({x, 0.1f, 0}, {1.6f, 0.2f, kLength});
    for (const float x : {-kWidth / 2, kWidth / 2})
        deck.draw(Skin::Fixture, rgb(0xB9BEC4)).box({x, 0.5f, 0}, {0.15f, 1, kLength});
    for (float z = kGuidewayFrom + 25; z < kGuidewayTo - 25; z += 30) {
        if (std::abs(z - kRoadZ) < 15) continue;  // the road passes under here
        const Site foot = scenery.at({kGuidewayX, 0, z});
        shapes::block(foot.draw(Skin::Plain, rgb(0xCFCBC2)), kZero, {1.8f, kGuidewayHeight - 1.4f, 1.8f});
        foot.solid(kZero, {1.8f, kGuidewayHeight - 1.4f, 1.8f});
    }
    for (const float z : {kGuidewayFrom + kStationLength / 2 - 30, kGuidewayTo - kStationLength / 2 + 30}) {
        const Site station = scenery.at({kGuidewayX, 0, z});
        shapes::block(station.draw(Skin::Plain, rgb(0xCFCBC2)), kZero, {8, kGuidewayHeight - 1.4f, 20});
        station.solid(kZero, {8, kGuidewayHeight - 1.4f, 20});
        shapes::block(station.draw(Skin::Curtain, rgb(0xBFD4E4)), kUp * (kGuidewayHeight - 1.4f),
                      {kWidth + 4, 8, kStationLength});
        shapes::block(station.draw(Skin::Plain, rgb(0x5E6670)), kUp * (kGuidewayHeight + 6.6f),
                      {kWidth + 5, 0.6f, kStationLength + 2});
        station.write("공항철도", {0, kGuidewayHeight + 5, kStationLength / 2 + 0.05f}, {10, 1.6f}, kWhite);
    }
}

}  // namespace

void addAirportTrains(Object& airport, Object& always) {
    Scenery guideway(always.addChild("AirportGuideway"));
    addGuideway(guideway);
    guideway.finish();

    Object& trains = airport.addChild("AirportTrains");
    Object& first = addTrack(trains, "Track1", kGuidewayX + kTrackGap, kGuidewayFrom);
    Object& second = addTrack(trains, "Track2", kGuidewayX - kTrackGap, kSecondFrame);
    auto& shuttle = trains.add<TrainMove_Airport>();
    shuttle.Velocity = kSpeed;
    // Both face south along x = -1 of their tracks: the first runs forwards to its south end, the second backwards.
    const Quat south = euler(0, -90, 0);
    shuttle.Train = first.addChild("Train", {kLength / 2, 0, 0}, south);
    shuttle.TrainOriginPosition = first.addChild("TrainOrigin", {kLength - 15, 0, 0});
    shuttle.Train2 = second.addChild("Train2", {2000 - kLength / 3, 0, 0}, south);
    shuttle.TrainOriginPosition2 = second.addChild("TrainOrigin2", {2000 - kLength + 15, 0, 0});
    addTrainBody(*shuttle.Train, rgb(0x2456A6));
    addTrainBody(*shuttle.Train2, rgb(0x1F8A70));
    world::keepMovable(trains);
}

}  // namespace kb::airport
