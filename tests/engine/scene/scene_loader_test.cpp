/*
 * Registers two scenes with one coroutine as their builder and checks how requests, progress and
 * release of assets play out over frames. The constructor loads the menu and empties the log, so
 * each test starts from a running scene.
 */
#include "engine/render/mesh.h"
#include "engine/scene/assets.h"
#include "engine/scene/probe.h"

namespace kb {
namespace {

class Loading : public ProbeTest {
protected:
    Loading() {
        for (const char* name : {"menu", "city"}) {
            game.scenes().add(name, [this](Scene& scene) { return build(scene); });
        }
        game.scenes().load("menu");
        frames();
        takeLog();
    }

    SceneBuild build(Scene& scene) {
        auto mesh = game.assets().get<Mesh>(scene.name(), [] { return std::make_shared<Mesh>(); });
        // Nothing notes "hold", so the action never runs; its capture keeps the mesh in use for as
        // long as the probe lives.
        probe(scene.add(scene.name())).actions["hold"] = [mesh] {};
        co_yield 0.25f;
        co_yield 0.75f;
    }
};

TEST_F(Loading, TheLaterOfTwoRequestsWinsAtTheEndOfTheFrameAndOldAssetsAreReleased) {
    const auto replaced = game.scenes().loadAsync("menu");
    // Index 1 is "city", the second name added. The request it replaces is marked done at once,
    // though the scene changes only when the frame ends.
    game.scenes().load(1);
    EXPECT_TRUE(replaced->done);
    EXPECT_EQ(scene().name(), "menu");
    frames();
    EXPECT_EQ(takeLog(), "menu.disable menu.destroy city.create city.enable city.start ");
    // The menu's mesh lost its last holder with the menu's probe, which leaves only the city's.
    EXPECT_EQ(game.assets().count(), 1u);
    EXPECT_THROW(game.scenes().load(2), Miss);
    EXPECT_THROW(game.scenes().load("moon"), Miss);
}

TEST_F(Loading, AnAsynchronousLoadReportsTheBuildersProgressWhileTheOldSceneRuns) {
    const auto progress = game.scenes().loadAsync("city");
    // Each frame takes the builder to its next co_yield. The new scene's probe is already added by
    // then, but it gets no callback until the scene takes over.
    for (const float fraction : {0.25f, 0.75f}) {
        frames();
        EXPECT_EQ(progress->fraction, fraction);
        EXPECT_FALSE(progress->done);
        EXPECT_EQ(takeLog(), "");
    }
    frames();
    EXPECT_TRUE(progress->done);
    EXPECT_EQ(scene().name(), "city");
}

TEST_F(Loading, ATemplateIsCopiedByNameAndIsLiveAtOnce) {
    game.scenes().addTemplate("Hill", [this](Object& hill) { probe(hill.addChild("tree")); });
    probe(scene().add("unwired"));
    scene().instantiate("Hill");
    // Instantiating wakes the copy at once, while the probe added just before it still waits for a
    // frame.
    EXPECT_EQ(takeLog(), "tree.create tree.enable ");
    EXPECT_TRUE(scene().find("Hill(Clone)/tree"));
}

}  // namespace
}  // namespace kb
