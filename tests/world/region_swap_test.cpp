/*
 * Crosses the edge of town and checks which region is loaded, which is removed and which buttons
 * the HUD offers. Leaving the boundary's trigger removes the present region, stops the clock and
 * shows buttons; pressing one loads the chosen region and starts the clock again. The tests call
 * the button methods directly, then let a frame pass for the new region to appear. Regions are
 * small templates, whose copies are recognised by the "(Clone)" in their names.
 */
#include "world/zones/region_swap.h"

#include "common/layers.h"
#include "common/tags.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_loader.h"
#include "support/game_test.h"

namespace kb {
namespace {

class RegionSwap : public GameTest {
protected:
    RegionSwap() {
        for (const std::string_view name : {"CityOnOff", "SummerM", "WinterM"})
            game.scenes().addTemplate(std::string(name), [](Object& top) { top.addChild("Ground"); });
        // Both panels get the same hidden parts, so a test can ask either one which of them was
        // shown.
        for (Ref<Object>* hud : {&driving, &onFoot}) {
            Object& panel = scene().add(hud == &driving ? "Panel" : "Panel_Person");
            for (const std::string_view part : {"menuback", "WaitText", "SummerBtn", "CityOnBtn"})
                panel.addChild(part).setActive(false);
            *hud = panel;
        }
        onFoot->setActive(false);
        // Just the on-foot panel is handed over here, yet the tests expect the driving one to be
        // filled too, so its name and place in the scene are part of the setup.
        boundary.Panel_Person = onFoot;
        boundary.CityOff = scene().add("CityOff");
        boundary.sea = scene().add("Sea");
        boundary.sea2 = scene().add("Sea2");
        scene().add("Start").add<CityOnOff_Chk>();
        car.tag = tags::kMainCar;
        car.add<BoxCollider>(Vec3(2, 1.5f, 4));
        car.add<RigidBody>().setKinematic(true);
        boundary.object().add<BoxCollider>(Vec3(10, 4, 10)).setTrigger(true);
        frames();
    }

    /// Out of the boundary's trigger from inside it.
    void cross() {
        // The jump to the middle comes first because an exit is reported only for something that
        // was inside.
        car.setPosition(kZero);
        frames(2);
        car.setPosition({0, 0, 50});
        frames(2);
    }
    bool shown(const Ref<Object>& panel, std::string_view part) { return panel->find(part)->activeSelf(); }

    Ref<Object> driving, onFoot;
    CrossOnOff2& boundary = scene().add("Boundary").setLayer(Layer::Zone).add<CrossOnOff2>();
    Object& car = scene().add("Car", Vec3(0, 0, 50)).setLayer(Layer::MainCar);
};

TEST_F(RegionSwap, OutOfTownAndBackTheRegionLeftIsGoneAndTheDriveWaitsForTheButton) {
    ASSERT_TRUE(scene().find("CityOnOff(Clone)"));
    cross();
    EXPECT_EQ(game.clock().timeScale, 0);
    EXPECT_TRUE(shown(driving, "SummerBtn"));
    EXPECT_FALSE(scene().find("CityOnOff(Clone)"));
    EXPECT_FALSE(boundary.CityOff->activeSelf());

    boundary.SummerM();
    frames();
    EXPECT_TRUE(scene().find("SummerM(Clone)"));
    EXPECT_EQ(game.clock().timeScale, 1);
    EXPECT_FALSE(shown(driving, "SummerBtn"));
    EXPECT_FALSE(shown(driving, "menuback"));

    // The second crossing leads back into town: the season's region goes, CityOff is shown again
    // and the button offered is the city's.
    cross();
    EXPECT_TRUE(shown(driving, "CityOnBtn"));
    EXPECT_TRUE(boundary.CityOff->activeSelf());
    EXPECT_FALSE(scene().find("SummerM(Clone)"));
    boundary.CityOn();
    frames();
    EXPECT_TRUE(scene().find("CityOnOff(Clone)"));
    EXPECT_EQ(game.clock().timeScale, 1);
}

TEST_F(RegionSwap, OnFootTheWinterButtonHidesThePanelThatWasShown) {
    // The driving panel stays active as well, so this also checks that the on-foot one is
    // preferred when both are.
    onFoot->setActive(true);
    cross();
    EXPECT_TRUE(shown(onFoot, "SummerBtn"));
    EXPECT_FALSE(shown(driving, "SummerBtn"));
    boundary.WinterM();
    frames();
    EXPECT_TRUE(scene().find("WinterM(Clone)"));
    EXPECT_FALSE(shown(onFoot, "SummerBtn"));
    EXPECT_FALSE(shown(onFoot, "menuback"));
    EXPECT_EQ(game.clock().timeScale, 1);
}

TEST_F(RegionSwap, AButtonIsAnsweredOnlyByTheBoundaryThatShowedItAndOnlyOnce) {
    boundary.CityOn();  // nothing has been crossed
    boundary.SummerM();
    frames();
    EXPECT_FALSE(scene().find("SummerM(Clone)"));
    EXPECT_EQ(game.clock().timeScale, 1);

    cross();
    boundary.SummerM();
    // The first press has used up the crossing, so this one must not load a second copy.
    boundary.SummerM();
    // Two frames, so that a second copy would have had time to appear.
    frames(2);
    int copies = 0;
    // Counts over the whole tree, since a search by name would not tell one copy from two.
    scene().root().visit([&](Object& object) { copies += object.name == "SummerM(Clone)"; });
    EXPECT_EQ(copies, 1);
}

}  // namespace
}  // namespace kb
