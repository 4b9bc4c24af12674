/*
 * Checks the event hubs through which parts of the game call each other without being connected:
 * order of calls, double registration, changes during a raise, and clean-up across scenes.
 * Listener registers with the explode event on its start and leaves it on its destruction, and
 * writes what it hears to a log shared by the fixture. The hubs are reached statically and outlive
 * scenes, so handlers added by hand must also be removed by hand.
 */
#include <gmock/gmock.h>

#include "common/event_center.h"
#include "support/game_test.h"

namespace kb {
namespace {

using testing::ElementsAre;

/// Notes each event that reaches it in a shared log, as its name and the argument.
class Listener : public Component {
public:
    // Must be set before the first event arrives, since note writes through it unchecked.
    std::vector<std::string>* log = nullptr;

    void explode(bool on) { note(on ? "on" : "off"); }
    void flare(bool on) { note(on ? "flare on" : "flare off"); }
    void note(const std::string& what) { log->push_back(object().name + " " + what); }

private:
    void onStart() override { UIEvent::ExplodeEvent.add(*this, &Listener::explode); }
    // Takes out one registration only. A test that adds another for the same listener has to
    // remove that one itself.
    void onDestroy() override { UIEvent::ExplodeEvent.remove(*this, &Listener::explode); }
};

class Hubs : public GameTest {
protected:
    Hubs() {
        game.scenes().add("Showroom", [this](Scene& scene) -> SceneBuild {
            scene.add("a").add<Listener>().log = &log;
            co_return;
        });
        game.scenes().add("Elsewhere", [](Scene& /*scene*/) -> SceneBuild { co_return; });
    }
    // Loading the empty scene destroys the test's listeners, after which the hub must be empty. A
    // leftover would otherwise hear the events of later tests.
    void TearDown() override {
        game.scenes().load("Elsewhere");
        frames();
        EXPECT_TRUE(UIEvent::ExplodeEvent.empty()) << "a listener stayed behind its scene";
        GameTest::TearDown();
    }

    // The listener registers on its start, so a test has to run frames before it hears anything.
    // The log is set here, ahead of that.
    Listener& add(std::string_view name) {
        auto& listener = scene().add(name).add<Listener>();
        listener.log = &log;
        return listener;
    }

    std::vector<std::string> log;
};

TEST_F(Hubs, ARaiseWithoutListenersDoesNothing) {
    ConfigEvent::RaiseClickBody(true);
    BillBoardEvent::RaiseSetBillBoardTarget({});
    CameraEvent::RaiseCameraReachAngle(1, true);
    UIEvent::RaiseExplode(true);
    EXPECT_TRUE(log.empty());
}

TEST_F(Hubs, ListenersHearInTheOrderTheyCameAlsoWhenInactiveAndTwiceIfAddedTwice) {
    Listener& a = add("a");
    add("b");
    frames();
    a.object().setActive(false);
    UIEvent::RaiseExplode(true);
    // A second registration of the same handler goes to the end of the list, hence the order a, b,
    // a for the next raise.
    UIEvent::ExplodeEvent.add(a, &Listener::explode);
    UIEvent::LightFlareEvent.add(a, &Listener::flare);
    UIEvent::RaiseExplode(false);
    EXPECT_THAT(log, ElementsAre("a on", "b on", "a off", "b off", "a off"));

    log.clear();
    // This handler was never added to the explode event, so the call must remove nothing. The next
    // line then takes the later of a's two registrations, leaving a before b.
    UIEvent::ExplodeEvent.remove(a, &Listener::flare);
    UIEvent::ExplodeEvent.remove(a, &Listener::explode);
    UIEvent::RaiseExplode(true);
    UIEvent::RaiseLightFlare(true);
    EXPECT_THAT(log, ElementsAre("a on", "b on", "a flare on")) << "the last of the two went, and nothing else";
    UIEvent::LightFlareEvent.remove(a, &Listener::flare);
}

TEST_F(Hubs, AListenerMayComeOrGoDuringARaise) {
    Listener& a = add("a");
    Listener& b = add("b");
    Listener& c = add("c");
    // Added before the frames in which the listeners start, so it comes first in the list and acts
    // before a, b and c are called.
    UIEvent::ExplodeEvent.add(a, [&](bool on) {
        if (!on) return;
        UIEvent::ExplodeEvent.remove(b, &Listener::explode);
        UIEvent::ExplodeEvent.add(c, &Listener::explode);
    });
    frames();
    UIEvent::RaiseExplode(true);
    EXPECT_THAT(log, ElementsAre("a on", "c on")) << "b went before its turn, and c's second handler waits";
    log.clear();
    // Nothing changes during this raise, as the lambda returns at once; c is now called by both
    // its registrations.
    UIEvent::RaiseExplode(false);
    EXPECT_THAT(log, ElementsAre("a off", "c off", "c off"));
    // A lambda cannot be named again, so it is removed by its listener alone. It refers to locals
    // of this test and must be gone before the test ends.
    UIEvent::ExplodeEvent.remove(a);
    UIEvent::ExplodeEvent.remove(c, &Listener::explode);
}

TEST_F(Hubs, AListenerOfASceneEnteredAgainHearsEachLaterEventOnce) {
    for (int visit = 0; visit < 10; ++visit) {
        game.scenes().load("Showroom");
        frames();
        game.scenes().load("Elsewhere");
        frames();
    }
    game.scenes().load("Showroom");
    frames();
    // Ten earlier visits each made and destroyed a listener. Any registration left behind would
    // show as a further entry or a larger size.
    UIEvent::RaiseExplode(true);
    EXPECT_THAT(log, ElementsAre("a on"));
    EXPECT_EQ(UIEvent::ExplodeEvent.size(), 1);
}

}  // namespace
}  // namespace kb
