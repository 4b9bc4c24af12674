#pragma once

#include <gmock/gmock.h>

#include "common/scene_names.h"
#include "common/settings.h"
#include "engine/render/mesh_renderer.h"
#include "harness/playtest.h"
#include "menu/demo_manager.h"
#include "menu/languages.h"

namespace kb {

/// The whole game for a player who has chosen Korean before. It fails if it leaves a miss on record.
class MenuTest : public testing::Test {
protected:
    static constexpr float kChangeOfView = 2.1f;  // seconds

    MenuTest() {
        // So that every mode can be chosen, whichever drives the game has.
        for (const std::string_view drive : {scenes::kCourse, scenes::kTestCity, scenes::kParking, scenes::kPlayground,
                                             scenes::kRaceTrack, scenes::kOpenCityDay, scenes::kOpenCityNight}) {
            if (!game.scenes().has(drive)) game.scenes().add(std::string(drive), emptyScene);
        }
        writeFirstRunSettings(store);
        speak(kKorean);
    }
    void TearDown() override { EXPECT_THAT(game.misses().entries(), testing::IsEmpty()); }

    static SceneBuild emptyScene(Scene& /*scene*/) { co_return; }

    void speak(const Language& language) {
        store.set(keys::kLanguageButton, language.button);
        store.set(keys::kLanguageName, std::string(language.name));
    }
    void openTitle() {
        play.load(scenes::kShowroom);
        play.frame();
    }
    void openShowroom(int car) {
        store.set(keys::kCar, car);
        openTitle();
        play.tap("MainMenu/Showroom");
        play.wait(kChangeOfView);
    }
    bool arrivesIn(std::string_view scene) {
        return play.waitUntil([&] { return game.scene().name() == scene; }, 1);
    }
    bool isShown(std::string_view path) { return static_cast<bool>(game.scene().find(path)); }

    DemoManager& manager() { return *game.scene().find<DemoManager>(); }
    Object& bodyOnShow() { return *manager().sportsCars[manager().index()]->model().body; }

    Playtest play;
    Game& game = play.game;
    Store& store = game.store();
};

}  // namespace kb
