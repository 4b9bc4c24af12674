/*
 * Drives a test car through the city's streets and checks what the navigator plans, says and
 * draws. A test starts a game with begin(), or with newGame() and load(), which refill driver,
 * navigator and map for the fresh scene. choose() then picks a destination by tapping the real
 * controls, route() reads the planned carriageways back from the marker names, and drive() follows
 * them and collects the phrases spoken on the way. expectGuidedTo() joins these steps by comparing
 * the phrases with the turns that the street network itself prescribes.
 */
#include <map>

#include "common/layers.h"
#include "common/scene_names.h"
#include "common/start_position.h"
#include "content/city/city_plan.h"
#include "content/hud/drive.h"
#include "content/navigation/map_screen.h"
#include "content/navigation/navigation.h"
#include "content/road_test/test_route.h"
#include "drivescene/navigation/map_icons.h"
#include "engine/audio/speech.h"
#include "engine/physics/collider.h"
#include "engine/platform/locale.h"
#include "engine/ui/inspection.h"
#include "support/drive_test.h"

namespace kb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Ways = std::vector<const Carriageway*>;

// A place on the carriageway that leads from one named junction to the next, measured from that
// carriageway's beginning.
struct Start {
    const char *from, *to;
    float along;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Start.
// Failures then name a case as "A0>A1" instead of dumping its bytes.
void PrintTo(const Start& start, std::ostream* out) {
    *out << start.from << '>' << start.to;
}
constexpr Start kTestCentre{"A0", "A1", 60};

/// The city's navigator over bare ground, where nothing stands in the driver's way.
class Navigation : public testing::Test {
protected:
    // Runs after each test and reads play unchecked, so a test must have started a game through
    // begin() or newGame().
    void TearDown() override { EXPECT_THAT(play->game.misses().entries(), IsEmpty()); }

    void begin(const Start& start, int mode = PlayMode::FreeDrive, const char* language = "English") {
        // Must be set before load(), because build() reads it to place the car.
        origin = &streets.way(start.from, start.to);
        newGame(mode, language);
        // The builder runs at the load, and again if a test reloads "Bare" later, so start is
        // captured by value and not by reference.
        play->game.scenes().add("Bare", [this, start](Scene& scene) { return build(scene, start.along); });
        load("Bare");
    }

    void newGame(int mode, const char* language) {
        // The driver was made from the old game, so it has to go before emplace() destroys that
        // game.
        driver.reset();
        play.emplace(GameOptions{}, 30);
        // The settings are stored before any scene loads, so that the scene is built and started
        // with them.
        Store& store = play->game.store();
        store.set(keys::kLanguageName, std::string(language));
        store.set(keys::kPlayMode, mode);
        store.set(keys::kNavigation, 1);
    }

    void load(std::string_view scene) {
        play->load(scene);
        play->wait(0.6f);
        driver.emplace(*play);
        // Looked up again after each load, since the objects of the previous scene are gone.
        navigator = play->game.scene().find<Navigator>();
        map = play->game.scene().find<Map>();
    }

    SceneBuild build(Scene& scene, float along) {
        scene.add("Ground").setLayer(Layer::Ground).add<BoxCollider>(Vec3(2000, 4, 2000), Vec3(0, -2, 0));
        // The car starts in the highest-numbered lane, which is also the lane that drive() assumes
        // at the beginning of its path.
        const Pose pose = origin->at(along, origin->laneOffset(origin->lanes()));
        addNavigator(addDrive(scene, {.start = pose, .fromParking = pose, .spawnPoints = {pose}}), streets);
        // Makes this function a coroutine, as SceneBuild requires, although nothing here has to be
        // waited for.
        co_return;
    }

    // The search runs on a worker, so the route is not there as soon as the place is tapped. The
    // wait at the end gives it time to arrive before route() is called.
    void choose(std::string_view place) {
        play->tap("NaviButton/Open");
        play->tap("Destinations/" + std::string(place));
        play->tap("Controls/Close");
        play->wait(1.2f);
    }

    /// The carriageways of the current route, from its markers' names.
    Ways route() const {
        Ways ways;
        // With no current route, value() throws and the test fails here.
        for (const int id : navigator->currentPath.value().pathPointsIds) {
            const std::string& name = navigator->navigatorPoints[id]->object().name;
            // A marker's name begins with its carriageway. In "A0>A1 7" the arrow is at 2 and the
            // space at 5, which gives "A0" and the two characters "A1". Without a space the rest
            // of the name is taken.
            const std::size_t arrow = name.find('>'), space = name.find(' ');
            const Carriageway* way = &streets.way(name.substr(0, arrow), name.substr(arrow + 1, space - arrow - 1));
            // Neighbouring markers on one carriageway count once, but a carriageway that the route
            // enters again later is listed again.
            if (ways.empty() || ways.back() != way) ways.push_back(way);
        }
        return ways;
    }

    /// Throws if the law allows none.
    static const Movement& movement(const Carriageway& in, const Carriageway& out) {
        for (const Movement& each : in.to.movements) {
            // Carriageways are compared by address, so both must come from the same street network
            // as the junction's table.
            if (each.in == &in && each.out == &out) return each;
        }
        throw std::runtime_error("no lawful way through " + in.to.plan.name);
    }

    /// Drives to that far along the last way. Returns each phrase with the junction that the car was heading for.
    std::vector<std::string> drive(const Ways& ways, float end) {
        Path path{driver->axlePoint(0.5f)};
        std::vector<float> ends;  // of each way, along the path
        // The car is first located on the line of the first way, and the next path point is set 20
        // m beyond it. That keeps the path ahead of the car, and lets a second call go on from
        // wherever the first one stopped.
        float along = Route(ways[0]->line({0, ways[0]->length()}, 0)).nearest(path[0], 0, 400) + 20;
        int lane = ways[0]->lanes();
        for (std::size_t i = 0; i < ways.size(); ++i) {
            const Carriageway& way = *ways[i];
            // Null on the last way, which is driven to end instead of to a stop line and without a
            // change of lane.
            const Movement* next = i + 1 < ways.size() ? &movement(way, *ways[i + 1]) : nullptr;
            const float last = next ? way.stopLine() - 1 : end;
            for (; along < last; along += 4) {
                // Moves the car over to the lane from which the next movement starts, between 60 m
                // and 10 m before the last point. At 35 m before it the car is halfway between the
                // two lanes; in the final 10 m it drives straight.
                const float change = next ? smoothstep(last - 60, last - 10, along) : 0;
                const float offset = lerp(way.laneOffset(lane), way.laneOffset(next ? next->inLane : lane), change);
                path.push_back(projectOnPlane(way.at(along, offset).position, kUp));
            }
            if (!next) break;
            // Taken before the junction's own curve is added. If the path is 200 m long here, the
            // mark is 195, and a phrase spoken at 196 is counted for the next junction, so a
            // warning that comes too late fails the comparison.
            ends.push_back(Route(path).length() - kLeastWarning);
            path.insert(path.end(), next->path.begin(), next->path.end());
            // Goes on one step past the beginning of the open stretch, because the movement's path
            // has already led the car across the junction.
            along = next->out->open().from + 4;
            lane = next->outLane;
        }

        std::vector<std::string> heard;
        Speech& speech = play->game.speech();
        const auto listen = [&](Intent& intent) {
            // Serves as an index into ways. There is one mark fewer than there are ways, so with
            // three ways the count is 0, 1 or 2 and stays in range.
            const auto passed = std::ranges::count_if(ends, [&](float each) { return each < intent.along; });
            for (const std::string& phrase : speech.spoken()) {
                if (phrase == text(NaviPhrase::Straight)) {
                    // Kept out of the result, since expectGuidedTo() expects no phrase where the
                    // route goes straight on.
                    ++timesSentStraightOn;
                } else {
                    heard.push_back(ways[passed]->to.plan.name + ": " + phrase);
                }
            }
            // Without this, the next call would count the same phrases again.
            speech.clearSpoken();
        };
        // Drops what was said before the car moved off, such as the announcement of the route.
        speech.clearSpoken();
        EXPECT_TRUE(driver->drive({.path = path, .speed = 50, .timeLimit = 600, .watch = listen}));
        return heard;
    }

    // Looked up in the language that the game is running in, so comparisons hold in English and
    // Korean alike.
    std::string text(NaviPhrase::Code phrase) { return play->game.locale().text("Nvoice" + std::to_string(phrase)); }

    // Works out the expected phrases from the junctions' lawful movements, independently of the
    // navigator: one for each turn, none for straight on, and the arrival last. The car may
    // already be under way, as long as it stands on the first carriageway of the current route.
    void expectGuidedTo(const CityPlace& place) {
        const Ways ways = route();
        ASSERT_EQ(ways.back(), &place.way(streets));
        std::vector<std::string> expected;
        for (std::size_t i = 0; i + 1 < ways.size(); ++i) {
            const Instruction::Code turn = movement(*ways[i], *ways[i + 1]).turn;
            if (turn == Instruction::Straight) continue;
            expected.push_back(ways[i]->to.plan.name + ": " +
                               text(turn == Instruction::Left ? NaviPhrase::Left : NaviPhrase::Right));
        }
        expected.push_back(ways.back()->to.plan.name + ": " + text(NaviPhrase::Arrived));
        EXPECT_EQ(drive(ways, place.along(streets)), expected);
        // The route has to vanish from the map on arrival.
        EXPECT_EQ(navigator->drawnLines(), 0);
    }

    static constexpr float kLeastWarning = 5;  // metres before the stop line

    const StreetNetwork& streets = testCityStreets();
    // Declared before driver, so that it is destroyed after it.
    std::optional<Playtest> play;
    std::optional<TestDriver> driver;
    const Carriageway* origin = nullptr;
    Ref<Navigator> navigator;
    Ref<Map> map;
    // Adds up over all drives of a test; begin() does not reset it.
    int timesSentStraightOn = 0;
};

class GuidedDrive : public Navigation, public testing::WithParamInterface<Start> {};

TEST_P(GuidedDrive, EveryTurnAndTheArrivalAreSpoken) {
    for (const CityPlace& place : cityPlaces().subspan(1)) {
        SCOPED_TRACE(place.name);
        // A new game for each place, because the last drive left the car at another destination,
        // away from origin.
        begin(GetParam());
        driver->getReady();
        play->wait(2);
        choose(place.name);
        EXPECT_EQ(play->game.speech().spoken().back(), text(NaviPhrase::Start));
        ASSERT_EQ(route().front(), origin);
        expectGuidedTo(place);
    }
    // Shows that drive() did meet phrases for straight on, so leaving them out of the comparison
    // is not idle.
    EXPECT_GT(timesSentStraightOn, 0);
}

INSTANTIATE_TEST_SUITE_P(FromEveryStart, GuidedDrive,
                         testing::Values(kTestCentre, Start{"B1", "B2", 180}, Start{"B3", "A3", 85},
                                         Start{"B0", "A0", 90}, Start{"CarPark", "Roundabout", 30}));

// Uses the real city scene instead of bare ground, so origin stays null and just the end of each
// route is checked. Places are chosen one after another in the same game, so each choice must
// replace the route before it.
TEST_F(Navigation, InTheCityEveryStartHasARouteToEveryDestination) {
    for (int position = 0; position < kStartPositionCount; ++position) {
        newGame(PlayMode::FreeDrive, "English");
        play->game.store().set(keys::kStartPosition, position);
        load(scenes::kTestCity);
        for (const CityPlace& place : cityPlaces().subspan(1)) {
            choose(place.name);
            EXPECT_EQ(route().back(), &place.way(streets)) << position << " " << place.name;
        }
    }
}

TEST_F(Navigation, LeavingTheRouteGivesANewOne) {
    const CityPlace& place = cityPlaces()[2];
    begin(kTestCentre);
    driver->getReady();
    choose(place.name);
    const Carriageway& astray = streets.way("A1", "W1");
    // If the planned route already led this way, driving along it would not be leaving it.
    ASSERT_NE(route()[1], &astray);
    EXPECT_EQ(drive({origin, &astray}, 70).back(), "W1: " + text(NaviPhrase::Rerouted));
    // No place is chosen again here: the new route must lead to the same destination from where
    // the car now stands.
    expectGuidedTo(place);
}

TEST_F(Navigation, BothSidesOfTheRingRoadHaveRoutesAndItsBendsAreNoTurns) {
    for (const Start start : {Start{"A4", "W3", 40}, Start{"E1", "C0", 40}}) {
        begin(start);
        driver->getReady();
        choose("testCentre");
        ASSERT_EQ(route().front(), origin);
        // Phrases for straight on are filtered out by drive(), so the empty list means that no
        // bend was announced as a turn.
        EXPECT_THAT(drive({origin}, 260), IsEmpty());
    }
}

// Compares the path finder with a plain relaxation that works backwards from the target. The
// rounds repeat until lengths have spread along the connections to the points that can reach it.
TEST_F(Navigation, EveryRouteIsTheShortest) {
    begin(kTestCentre);
    const PointTable& points = navigator->navigatorPoints;
    const PathsGraph graph(points);
    for (const CityPlace& place : cityPlaces()) {
        const Vec2 there = map->WorldToMinimapPosition(place.way(streets).at(place.along(streets), 3).position);
        const auto target = navigator->GetNearestCrossRoadPointToUIPosition(there, false);
        std::map<const Component*, float> shortest{{target.get(), 0}};
        for (int round = 0; round < PathsGraph::checkedPointsLimit; ++round) {
            for (const auto& point : points) {
                for (const auto& next : point->connectedPoints) {
                    // No known way from the neighbour to the target yet. A point that cannot reach
                    // it never enters the table.
                    if (!shortest.contains(next.get())) continue;
                    const float length =
                        shortest[next.get()] + distance(point->anchoredPosition, next->anchoredPosition);
                    // try_emplace() stores the length for a new point and otherwise leaves the
                    // known one, which is then lowered if the new length is shorter: 120 against
                    // 95 becomes 95.
                    float& best = shortest.try_emplace(point.get(), length).first->second;
                    best = std::min(best, length);
                }
            }
        }
        for (int id = 0; id < points.count(); ++id) {
            const auto path = graph.findPath(id, GetIndex(points, target));
            // A path must be found exactly where the relaxation reached the point, so both missing
            // and invented paths fail.
            ASSERT_EQ(path.has_value(), shortest.contains(points[id].get())) << points[id]->object().name;
            if (!path) continue;
            EXPECT_NEAR(path->length, shortest[points[id].get()], 1) << points[id]->object().name << " " << place.name;
        }
    }
}

TEST_F(Navigation, TheFullMapZoomsAndDragsWithinItsLimits) {
    begin(kTestCentre);
    Input& input = play->game.input();
    // Gives each finger event a frame of its own, so that the map sees press, move and release in
    // turn, and returns where the map then rests.
    const auto dragBy = [&](Vec2 from, Vec2 step) {
        input.fingerDown(1, from);
        play->frame();
        input.fingerMove(1, from + step);
        play->frame();
        input.fingerUp(1, from + step);
        play->frame();
        return map->mapContainerTransform->anchoredPosition();
    };
    // While the map serves as the navigator, the wheel must not change its zoom.
    input.mouseWheel(2);
    play->frame();
    EXPECT_EQ(map->zoomValue, map->storage.navigatorZoom);

    play->press(Key::M);
    play->tap("ZoomIn");
    EXPECT_EQ(map->zoomValue, 1.5f);
    input.mouseWheel(50);
    play->frame();
    EXPECT_EQ(map->zoomValue, Map::maxZoomValue);
    EXPECT_EQ(dragBy({640, 360}, {100, -50}), Vec2(100, -50));
    // The map's centre can be dragged no further than half the width of the picture's frame.
    EXPECT_NEAR(dragBy({640, 360}, {9000, 0}).x, map->mapImage->rect().screenRect().size().x / 2, 0.1f);

    play->press(Key::Escape);
    EXPECT_TRUE(map->workAsNavigator);
    // Closing the map must leave the clock at normal speed, and the zoom chosen before must return
    // on reopening.
    EXPECT_EQ(play->game.clock().timeScale, 1);
    play->press(Key::M);
    EXPECT_EQ(map->zoomValue, Map::maxZoomValue);
}

TEST_F(Navigation, TheFullMapFitsAndLeavesTheWheelAndPedalsFree) {
    for (const char* language : {"English", "Korean"}) {
        // At a height of 720 these widths are screens of 4:3, 16:9 and 21:9.
        for (const int width : {960, 1280, 1680}) {
            begin(kTestCentre, PlayMode::FreeDrive, language);
            play->game.setScreenSize({width, 720});
            play->frame();
            play->tap("NaviButton/Open");
            for (const ShownText& shown : shownTexts(play->game.scene())) EXPECT_FALSE(shown.overflows) << shown.text;
            for (const char* control : {"HandleUI", "AccelBTn", "BrakeBTn"}) EXPECT_TRUE(play->canPress(control));
        }
    }
}

TEST_F(Navigation, TheFullMapNeverLiesOverThePauseMenu) {
    begin(kTestCentre, PlayMode::FreeDrive, "English");
    GearSwich& hub = *play->game.scene().find<GearSwich>();
    play->tap("NaviButton/Open");
    hub.pause();  // however the menu came while the map was open
    play->frame();
    EXPECT_EQ(map->Mapchk, 0);
    EXPECT_FALSE(map->scrollMenu->activeSelf());
    map->MapButton();  // however it is asked for while the menu is up
    EXPECT_EQ(map->Mapchk, 0);
    play->tap("Panel/HOMEButton");
    EXPECT_TRUE(play->waitUntil([&] { return play->game.scene().name() == scenes::kShowroom; }, 5));
}

TEST_F(Navigation, APlaceCanTakeItsPinOffTheMapAndPutItBack) {
    begin(kTestCentre, PlayMode::FreeDrive, "English");
    const auto pins = [&](std::string_view name) {
        // Inactive children are passed over, so a pin that is merely switched off counts as
        // removed.
        return std::ranges::count_if(map->mapTransform->object().children(),
                                     [&](const auto& child) { return child->name == name && child->activeSelf(); });
    };
    ObjectToDrawOnMap& place = *play->game.scene().find<ObjectToDrawOnMap>();
    ASSERT_EQ(pins(place.mapId), 1);
    place.HideFromMap();
    play->frame();
    EXPECT_EQ(pins(place.mapId), 0);
    place.HideFromMap();  // not shown: nothing to remove
    map->RemoveObjectFromMap("Nowhere");
    place.ShowOnMap();
    place.ShowOnMap();  // once only
    play->frame();
    EXPECT_EQ(pins(place.mapId), 1);
}

TEST_F(Navigation, OnlyANewChoiceIsAnnouncedAndGuidanceCanBeStopped) {
    begin(kTestCentre, PlayMode::FreeDrive, "Korean");
    play->wait(3);
    play->game.speech().clearSpoken();
    choose("school");
    // Choosing the same place again must stay silent: the list at the end holds a single start
    // phrase.
    choose("school");
    EXPECT_LE(navigator->drawnLines(), 4);
    play->tap("NaviButton/Open");
    play->wait(0.3f);
    // The open map draws the whole route, with at least one line for each of its points, while the
    // closed one keeps to four or fewer.
    EXPECT_GE(navigator->drawnLines(), std::ssize(navigator->currentPath->pathPointsIds));
    play->tap("Controls/Off");
    play->wait(1);
    EXPECT_EQ(navigator->drawnLines(), 0);
    EXPECT_THAT(play->game.speech().spoken(), ElementsAre(text(NaviPhrase::Start), text(NaviPhrase::Off)));
}

TEST_F(Navigation, TheRoadTestShowsItsRouteAndOffersNoOther) {
    begin(kTestCentre, PlayMode::RoadTest);
    play->wait(1);
    Ways expected;
    // route() merges neighbouring markers of one carriageway, so this comparison relies on
    // successive stages lying on different ones.
    for (const Stage& stage : TestRoute(streets).stages) expected.push_back(&stage.way);
    EXPECT_EQ(route(), expected);
    play->tap("NaviButton/Open");
    EXPECT_FALSE(play->canPress("Destinations/school") || play->canPress("Controls/Off"));
}

TEST_F(Navigation, TheSceneMayChangeDuringASearch) {
    begin(kTestCentre);
    // A load comes at the end of a frame, so this one destroys the navigator in the frame in which it starts a worker.
    struct Leaver : Component {
        Ref<Navigator> watched;
        void onAfterFrame() override {
            if (watched->searching()) game().scenes().load("Bare");
        }
    };
    // Turns empty when the old navigator is destroyed, which is how the test knows that the scene
    // has gone.
    const Ref<Navigator> old = navigator;
    navigator->object().add<Leaver>().watched = navigator;
    navigator->SetTargetPoint({560, 0, 640});
    // The driver was made for the scene that is about to go, so it is dropped first.
    driver.reset();
    EXPECT_TRUE(play->waitUntil([&] { return !old; }, 1));
    // Leaves time for the worker to finish after its navigator has been destroyed.
    play->wait(0.5f);
}

}  // namespace
}  // namespace kb
