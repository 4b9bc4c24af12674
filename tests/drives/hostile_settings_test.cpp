// A store whose every key holds nonsense: each scene that a player can reach still loads and plays, nothing shows the
// nonsense, and what was earned stays earned.

#include <cctype>
#include <climits>
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "common/car_index.h"
#include "common/scene_names.h"
#include "common/settings.h"
#include "drivescene/gear_swich.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "harness/playtest.h"
#include "menu/gifts.h"
#include "support/scratch_folder.h"

namespace kb {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// What every key is filled with: `whole` where an int is kept, `real` where a float is, `text` where a text is.
struct Hostile {
    const char* kind;
    Store::Value whole, real, text;
    std::optional<int> car;  ///< A car to drive in place of what `whole` makes of "carnum".
};

void PrintTo(const Hostile& hostile, std::ostream* out) {
    *out << hostile.kind;
}

const std::string kLongText(200'000, 'x');
const std::string kQuotes = R"(x'); DROP TABLE settings; --" \' %s {} \)";
const std::string kControl("\0\x01\x1b[2J\r\n\t\x7f\0", 11);
const std::string kBrokenUtf8 = "\xc3\x28\xff\xfe\xed\xa0\x80\xf0\x9f\x9a";

const Hostile kHostile[] = {
    {"negative", -1, -1.0f, kLongText},
    {"zero", 0, 0.0f, "", Car::Sian},
    {"huge", 1'000'000'000, 1e30f, kQuotes, Car::Motorbike},
    {"least", INT_MIN, std::numeric_limits<float>::lowest(), kControl},
    {"most", INT_MAX, std::numeric_limits<float>::max(), kBrokenUtf8, Car::Camaro},
    {"not a number", 999, kNaN, "Klingon", Car::Sian},
    {"infinite", 21, kInfinity, "English ", Car::Mclaren},
    {"minus infinite", -21, -kInfinity, "korean", Car::G70},
    {"text where a number is kept", "1", "0.5", 13},
    {"quotes", kQuotes, kQuotes, kQuotes, Car::Motorbike},
    {"control characters", kControl, kControl, kControl, Car::Sian},
    {"broken UTF-8", kBrokenUtf8, kBrokenUtf8, kBrokenUtf8},
    {"very long text", kLongText, kLongText, kLongText, Car::Truck},
};

/// Whatever the player has earned, which nonsense elsewhere must leave as it is.
const auto kEarned = std::to_array<std::pair<StoreKey<int>, int>>({
    {keys::kCourseLicence, 1},
    {keys::kRoadLicence, 1},
    {keys::gift(Car::Motorbike)->key, keys::gift(Car::Motorbike)->code},
    {keys::kSianHover.key, keys::kSianHover.code},
});

/// Every key but the earned ones, with the type that the game keeps in it.
struct Keys {
    std::vector<std::string_view> wholes, reals, texts;
};

Keys everyOtherKey() {
    Keys all{.texts = {keys::kLanguageName.name}};
    for (const StoreKey<int> key : {keys::kCar,
                                    keys::kRedMaterialSet,
                                    keys::kMclarenHover.key,
                                    keys::kPromoReward,
                                    keys::kCourseStage,
                                    keys::kPlayMode,
                                    keys::kStartPosition,
                                    keys::kTimeAttack,
                                    keys::kBestLapMinutes,
                                    keys::kBestLapSeconds,
                                    keys::kBestLapHundredths,
                                    keys::kLanguageButton,
                                    keys::kMuted,
                                    keys::kWomanDriver,
                                    keys::kLowFrameRate,
                                    keys::kNitro,
                                    keys::kDamage,
                                    keys::kNavigation,
                                    keys::kPedalStyle,
                                    keys::kDestination,
                                    keys::kNextSiren}) {
        all.wholes.push_back(key.name);
    }
    for (int car = 0; car < kCarCount; ++car) {
        if (const auto paint = keys::paint(car)) all.wholes.push_back(paint->name);
        if (const auto gift = keys::gift(car); gift && car != Car::Motorbike) all.wholes.push_back(gift->key.name);
        if (const auto handling = keys::handling(car)) {
            all.wholes.push_back(handling->drivenWheels.name);
            for (const auto key : {handling->grip, handling->steering, handling->suspension, handling->smoke}) {
                all.reals.push_back(key.name);
            }
        }
    }
    return all;
}

void write(Store& store, std::string_view name, const Store::Value& value) {
    std::visit([&](const auto& held) { store.set(StoreKey<std::decay_t<decltype(held)>>{name}, held); }, value);
}

/// The way to each drive from the title, as a player taps it.
struct Way {
    const char* card;
    const char* choice;
    std::string_view drive;
    Key confirm = Key::None;
    const char* start = "";  ///< Tapped once the drive is there.
    bool movesOff = true;    ///< The course test holds the car until its steps have been taken.
};
constexpr Way kWays[] = {
    {"Modes/CourseTest", "", scenes::kCourse, Key::None, "CanvasStages/scrollp/Begin", false},
    {"Modes/RoadTest", "", scenes::kTestCity},
    {"Modes/FreeDrive", "Places/Place1", scenes::kTestCity, Key::Return},
    {"Modes/Parking", "", scenes::kParking},
    {"Modes/Playground", "", scenes::kPlayground},
    {"Modes/RaceTrack", "TimeAttack", scenes::kRaceTrack},
    {"Modes/OpenCity", "Day", scenes::kOpenCityDay},
    {"Modes/OpenCity", "Night", scenes::kOpenCityNight},
};

/// Fills the file, which the game then reads as it starts.
const std::filesystem::path& filled(const std::filesystem::path& file, const Hostile& hostile) {
    Store store(file);
    for (const auto& [key, value] : kEarned) store.set(key, value);
    const Keys all = everyOtherKey();
    for (const std::string_view name : all.wholes) write(store, name, hostile.whole);
    for (const std::string_view name : all.reals) write(store, name, hostile.real);
    for (const std::string_view name : all.texts) write(store, name, hostile.text);
    if (hostile.car) store.set(keys::kCar, *hostile.car);
    return file;
}

class HostileSettings : public testing::TestWithParam<Hostile> {
protected:
    bool arrivesIn(std::string_view scene, float limit = 3) {
        return play.waitUntil([&] { return play.game.scene().name() == scene; }, limit);
    }
    void hold(Key key, float seconds) {
        play.game.input().keyDown(key);
        play.wait(seconds);
        play.game.input().keyUp(key);
    }

    /// Nothing that moves has gone off to nowhere, and no text shows a number that only the store could have put there.
    void expectSane() {
        for (const RigidBody* body : play.game.scene().root().getAllBelow<RigidBody>()) {
            const Vec3 at = body->object().position();
            EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << body->object().name;
        }
        if (const int* whole = std::get_if<int>(&GetParam().whole); whole && std::abs(static_cast<long>(*whole)) > 99) {
            EXPECT_FALSE(play.shows(std::to_string(*whole))) << "in " << play.game.scene().name();
        }
        EXPECT_THAT(play.game.misses().entries(), testing::IsEmpty()) << "in " << play.game.scene().name();
    }

    /// By Escape, which pauses as soon as the scene lets it, and the home button.
    void goHome() {
        for (int attempt = 0; attempt < 20 && play.game.scene().name() != scenes::kShowroom; ++attempt) {
            if (play.canPress("HOMEButton")) {
                play.tap("HOMEButton");
            } else {
                play.press(Key::Return);  // past a fault's panel
                play.press(Key::Escape);
            }
            play.wait(0.5f);
        }
        ASSERT_TRUE(arrivesIn(scenes::kShowroom));
    }

    /// A few seconds at the wheel, once the driver has walked up to the car where a drive begins so: starts the
    /// engine, moves off and turns.
    void driveALittle(bool movesOff) {
        if (const Ref<Object> hub = play.game.scene().find("GearSwich")) {
            const GearSwich& cockpit = *hub->get<GearSwich>();
            EXPECT_TRUE(play.waitUntil([&] { return cockpit.OnFoot == 0; }, 10)) << "the driver never got in";
        }
        play.press(Key::B);
        play.game.input().keyDown(Key::Down);
        hold(Key::K, 1.5f);
        for (const Key key : {Key::D, Key::Space}) play.press(key);
        play.game.input().keyUp(Key::Down);
        hold(Key::Up, 3);
        if (const auto car = play.car(); car && movesOff) {
            EXPECT_GT(car->speed, 5) << "in " << play.game.scene().name();
        }
        hold(Key::Left, 1);
        hold(Key::Down, 1);
    }

    ScratchFolder folder;
    std::filesystem::path file = folder / "settings.db";
    Playtest play{GameOptions{.storeFile = filled(file, GetParam())}};
};

TEST_P(HostileSettings, EveryScenePlaysAndWhatWasEarnedStays) {
    play.game.scenes().load(0);
    play.wait(1);
    // A first run asks for a language: Korean, which offers the course test too.
    if (play.canPress("LanguageMenu/Panel/Korean")) play.tap("LanguageMenu/Panel/Korean");
    expectSane();

    for (const Way& way : kWays) {
        SCOPED_TRACE(way.drive);
        const bool isTest = way.drive == scenes::kCourse || std::string_view(way.card) == "Modes/RoadTest";
        if (isTest && storedCar(play.game.store()) == Car::Motorbike) continue;  // not offered on the motorbike
        play.tap(way.card);
        if (*way.choice) {
            play.wait(0.5f);
            play.tap(way.choice);
        }
        if (way.confirm != Key::None) play.press(way.confirm);
        ASSERT_TRUE(arrivesIn(way.drive, 10));
        play.wait(0.5f);
        if (*way.start) play.tap(way.start);
        driveALittle(way.movesOff);
        expectSane();
        goHome();
        expectSane();
    }

    play.tap("MainMenu/Showroom");
    play.wait(2.1f);
    for (int step = 0; step < 3; ++step) play.tap("Next");
    expectSane();
    play.load(scenes::kPromo);
    play.wait(9);
    play.tap("Collect");
    ASSERT_TRUE(arrivesIn(scenes::kShowroom));
    expectSane();

    const Store& store = play.game.store();
    const Store kept(file);
    for (const auto& [key, value] : kEarned) {
        EXPECT_EQ(store.get(key), value) << key.name;
        EXPECT_EQ(kept.get(key), value) << key.name;
    }
    for (const int car : {Car::Ferrari, Car::VenenoRoadster, Car::Motorbike}) {
        EXPECT_TRUE(isUnlocked(store, car)) << car;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostileSettings, testing::ValuesIn(kHostile), [](const auto& info) {
    std::string name = info.param.kind;
    std::erase_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); });
    return name;
});

}  // namespace
}  // namespace kb
