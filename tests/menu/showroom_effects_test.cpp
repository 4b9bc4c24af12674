/*
 * Tests the two effects of a showroom vehicle, the exploded view and the lamp flares, together
 * with the part labels that accompany the first. Requests go from a button, or straight from code,
 * through static UIEvent hubs to the components of the vehicle on show. Tests take a snapshot of
 * the whole vehicle first and compare later states with it. Two clocks matter: a tapped button
 * locks touches for about four seconds, while an effect is over within 1.2 and turns further
 * requests away until then.
 */
#include <fmt/core.h>

#include "common/event_center.h"
#include "content/vehicles/vehicle_model.h"
#include "engine/render/lens_flare.h"
#include "menu/billboards.h"
#include "menu/explode.h"
#include "menu/light_flares.h"
#include "menu/menu_test.h"

namespace kb {
namespace {

constexpr std::string_view kExplodeButton = "Browse/ExplodeButton";
constexpr std::string_view kFlareButton = "Browse/FlareButton";
constexpr float kPastLock = 4.1f;    // seconds, past the buttons' lock
constexpr float kEffectTime = 1.2f;  // seconds, enough for either effect to run its course

class ShowroomEffects : public MenuTest {
protected:
    // Looked up anew on each call, so after browsing these helpers speak of the new vehicle, while
    // a reference kept from before still means the old one.
    Object& vehicleOnShow() { return manager().sportsCars[manager().index()]->object(); }
    Explode& explodeOnShow() { return *vehicleOnShow().get<Explode>(); }
    LightFlare& flaresOnShow() { return *bodyOnShow().find("LampFlares")->get<LightFlare>(); }
    Object& gearOnShow() { return *bodyOnShow().find("RunningGear"); }
    BillBoard& labels() { return *game.scene().root().getBelow<BillBoard>(); }

    /// The panels' scales as they stand, with the other things that the exploded view changes.
    struct Look {
        std::vector<Vec3> scales;
        bool interior, underneath;
        // Compares the scales exactly, so a vehicle counts as whole again only if each panel is
        // back at the very scale it had.
        bool operator==(const Look&) const = default;
    };
    Look lookOnShow() {
        Look look{{}, bodyOnShow().find("Interior")->activeSelf(), gearOnShow().activeSelf()};
        for (const Ref<Object>& part : explodeOnShow().children) look.scales.push_back(part->localScale());
        return look;
    }
    // Apart means panels shrunk to zero, the interior hidden and the running gear visible. A
    // vehicle without panels would pass the first condition, so tests that rely on it check that
    // there are some.
    bool apart(const Look& look) {
        return std::ranges::all_of(look.scales, [](Vec3 scale) { return scale == kZero; }) && !look.interior &&
               look.underneath;
    }
    /// Where the flares are, if every one is shining.
    std::vector<Vec3> shiningFlares() {
        // One flare that is stopped or dimmer than 0.5 empties the whole result, so callers read
        // an empty list as not shining.
        std::vector<Vec3> places;
        for (LensFlare* flare : bodyOnShow().find("LampFlares")->getAllBelow<LensFlare>()) {
            if (!flare->running() || flare->brightness < 0.5f) return {};
            places.push_back(flare->object().localPosition());
        }
        return places;
    }
    /// Each flare on its lamp, in the vehicle's own space.
    bool flaresOnLamps() {
        const std::vector<Vec3> places = shiningFlares();
        const VehicleLayout& layout = vehiclePlan(game.assets(), manager().index())->layout;
        // The absolute values fold left and right together, so one head lamp and one tail lamp
        // position serve both sides. The check for an empty list is needed because all_of is true
        // of nothing.
        return flaresOnShow().isOpen() && !places.empty() && std::ranges::all_of(places, [&](Vec3 place) {
                   return distance(glm::abs(place), glm::abs(layout.headLamp)) < 1e-4f ||
                          distance(glm::abs(place), glm::abs(layout.tailLamp)) < 1e-4f;
               });
    }
    // The lock lasts longer than either effect, so after this wait the effect is over and the next
    // tap gets through.
    void tapAndSettle(std::string_view button) {
        play.tap(button);
        play.wait(kPastLock);
    }
};

TEST_F(ShowroomEffects, ALabelIsNamedByItsPartLessEveryBillboardPrefixAndReadsInThePlayersLanguage) {
    // The prefix goes wherever it stands and however often: twice at the front of the second name,
    // in the middle of the third, which leaves DoorL. A name without it passes unchanged.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Billboard_Engine", "showroom.part.Engine"},
        {"Billboard_Billboard_Door", "showroom.part.Door"},
        {"DoorBillboard_L", "showroom.part.DoorL"},
        {"Radiator", "showroom.part.Radiator"},
    };
    for (const auto& [name, term] : cases) EXPECT_EQ(BillBoard::labelTerm(name), term) << name;

    openShowroom(Car::Accent);
    tapAndSettle(kExplodeButton);
    EXPECT_TRUE(play.shows("엔진"));
    EXPECT_TRUE(play.shows("서스펜션"));
    EXPECT_FALSE(play.shows("Engine"));
}

TEST_F(ShowroomEffects, EachRequestTogglesTheVehicleButOneInsideTheLockoutOnlySounds) {
    openShowroom(Car::R8);
    // Taken before the first request, as the state that the last check expects back exactly.
    const Look together = lookOnShow();
    ASSERT_FALSE(together.underneath);
    ASSERT_TRUE(together.interior);

    UIEvent::RaiseExplode(true);
    // Half of the 1.2 seconds, so the next request falls inside the lockout.
    play.wait(0.6f);
    const Look halfway = lookOnShow();
    AudioSource& sound = *explodeOnShow().ChangeSound;
    // Silenced first, so that a sound playing after the next request can only come from that
    // refused request.
    sound.stop();
    UIEvent::RaiseExplode(false);  // inside the lockout: whatever it says, nothing changes
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_FALSE(explodeOnShow().ready());
    play.wait(0.6f);
    EXPECT_TRUE(apart(lookOnShow()));
    EXPECT_NE(halfway, lookOnShow()) << "the panels go one by one";
    // The refused request has left no mark: the vehicle has toggled once.
    EXPECT_EQ(explodeOnShow().onoffchk, 1);
    EXPECT_TRUE(explodeOnShow().ready());

    // The vehicle is apart now, so even a request with true puts it back together.
    UIEvent::RaiseExplode(true);  // after it: a toggle, whatever it says
    play.wait(kEffectTime);
    EXPECT_EQ(lookOnShow(), together);
}

TEST_F(ShowroomEffects, OpenAndCloseFromCodeTakeTheVehicleApartAndBackLeavingTheButtonAsItWas) {
    openShowroom(Car::Accent);
    UIExplode& button = *game.scene().find<UIExplode>();
    button.Open();
    play.wait(kEffectTime);
    EXPECT_TRUE(apart(lookOnShow()));
    // The call reaches the vehicle, but the button's own state stays closed, here and after Close.
    EXPECT_FALSE(button.opened());
    button.Close();
    play.wait(kEffectTime);
    EXPECT_FALSE(apart(lookOnShow()));
    EXPECT_FALSE(button.opened());
}

TEST_F(ShowroomEffects, OpeningTheExplodedViewPutsTheFlaresAwayAndClosingItDoesNotBringThemBack) {
    openShowroom(Car::Sian);
    tapAndSettle(kFlareButton);
    ASSERT_TRUE(flaresOnLamps());

    // The exploded view's request reaches the flares too, and they put themselves away. The second
    // tap closes the view and leaves them off.
    tapAndSettle(kExplodeButton);
    EXPECT_FALSE(flaresOnShow().isOpen());
    EXPECT_FALSE(bodyOnShow().find("LampFlares")->activeSelf());
    EXPECT_TRUE(labels().shown());

    tapAndSettle(kExplodeButton);
    EXPECT_FALSE(flaresOnShow().isOpen());
    EXPECT_FALSE(labels().shown());
}

TEST_F(ShowroomEffects, ByTouchesEveryVehicleComesApartAndTogetherAndSendsItsFlaresOutAndBack) {
    openShowroom(Car::Accent);
    for (int car = 0; car < kCarCount; ++car) {
        SCOPED_TRACE(car);
        // Next, at the end of each round, must have moved on by exactly one vehicle; otherwise the
        // rest would test the wrong one.
        ASSERT_EQ(manager().index(), car);
        const Look together = lookOnShow();
        ASSERT_FALSE(together.scales.empty());

        tapAndSettle(kExplodeButton);
        EXPECT_TRUE(apart(lookOnShow()));
        EXPECT_EQ(labels().count(), 7);
        EXPECT_TRUE(labels().shown());
        tapAndSettle(kExplodeButton);
        EXPECT_EQ(lookOnShow(), together);
        EXPECT_FALSE(labels().shown());

        play.tap(kFlareButton);
        // At 0.3 seconds the flares already count as open but have not reached their lamps.
        play.wait(0.3f);
        EXPECT_TRUE(flaresOnShow().isOpen());
        EXPECT_FALSE(flaresOnLamps()) << "still on their way in";
        play.wait(kPastLock);
        EXPECT_TRUE(flaresOnLamps());
        tapAndSettle(kFlareButton);
        EXPECT_FALSE(flaresOnShow().isOpen());
        EXPECT_FALSE(bodyOnShow().find("LampFlares")->activeSelf());
        play.tap("Next");
    }
}

// The buttons' lock keeps fingers off the arrows for longer than an effect runs, so the test browses through the hub.
TEST_F(ShowroomEffects, BrowsingOrLeavingInTheMiddleOfAnEffectLeavesEveryVehicleWhole) {
    openShowroom(Car::R8);
    const Look together = lookOnShow();
    // Three moments early, midway and late in an effect of at most 1.2 seconds.
    for (const float after : {0.1f, 0.5f, 0.9f}) {
        SCOPED_TRACE(after);
        play.tap(kFlareButton);
        play.wait(after);
        // Leaves the first vehicle with its flares on their way. The second is then left while
        // coming apart, and the third comes on show, where no flare may be open.
        manager().showNextCar();
        play.wait(kPastLock);
        play.tap(kExplodeButton);
        play.wait(after);
        manager().showNextCar();
        EXPECT_FALSE(labels().shown());
        play.wait(kEffectTime);
        EXPECT_FALSE(flaresOnShow().isOpen()) << "the vehicle that came on show";
        manager().showPreviousCar();
        // Two steps back from the third vehicle return to the R8, the one that the snapshot
        // describes.
        manager().showPreviousCar();
        play.wait(0.1f);
        EXPECT_EQ(lookOnShow(), together);
        EXPECT_FALSE(flaresOnShow().isOpen());
        EXPECT_FALSE(labels().shown());
        // Lets the explode button's lock run out, so that the next round's flare tap is not
        // swallowed.
        play.wait(kPastLock);
    }

    // Confirmed while apart, it is whole in the title view.
    tapAndSettle(kExplodeButton);
    play.tap("Choose/Confirm");
    // Waits for the change of view and then for a whole effect, so the vehicle has had time to
    // close up.
    play.wait(kChangeOfView + kEffectTime);
    EXPECT_EQ(lookOnShow(), together);
    EXPECT_FALSE(labels().shown());
}

TEST_F(ShowroomEffects, AfterTenVisitsEachEffectListensOnceAndTheVehicleTogglesOnce) {
    // The hubs are static, so a listener that a visit failed to take off would still be counted
    // below.
    for (int visit = 0; visit < 10; ++visit) openShowroom(Car::Accent);
    // The vehicle on show: its Explode and its flares.
    EXPECT_EQ(UIEvent::ExplodeEvent.size(), 2);
    // The flares are counted in both hubs, because they also listen for the exploded view in order
    // to put themselves away.
    EXPECT_EQ(UIEvent::LightFlareEvent.size(), 1);
    EXPECT_EQ(BillBoardEvent::ShowBillBoardEvent.size(), 1);
    tapAndSettle(kExplodeButton);
    EXPECT_EQ(explodeOnShow().onoffchk, 1);
}

}  // namespace
}  // namespace kb
