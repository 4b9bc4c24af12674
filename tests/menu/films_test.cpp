/*
 * Plays through the promotional film, the flight that stands in for it, and the introduction, as a
 * player would by taps and keys. A test chooses the film by setting an address before the scene
 * opens: none, a local server, a dead address or a file. The base class stores Korean as the
 * language, hence the "promo.korean" address.
 */
#include "engine/platform/links.h"
#include "engine/video/video_player.h"
#include "menu/gifts.h"
#include "menu/menu_test.h"
#include "support/scratch_folder.h"
#include "support/video_server.h"

namespace kb {
namespace {

class Films : public MenuTest {
protected:
    void SetUp() override { ASSERT_TRUE(makeTestClip(clip)); }

    void watchPromoFor(int car) {
        openShowroom(car);
        play.tap("Watch");
        // A fatal failure leaves only this helper; the calling test goes on.
        ASSERT_TRUE(arrivesIn("IntroPromo"));
    }
    bool offersReward() {
        return runUntil(game, [&] { return isShown("Collect"); });
    }
    // Looked up at each call, since changing scenes replaces the player. The current scene must
    // have one.
    VideoPlayer& player() { return *game.scene().find<VideoPlayer>(); }

    ScratchFolder folder;
    std::filesystem::path clip = folder / "clip.mp4";
};

TEST_F(Films, WithoutAFilmEachRewardIsEarnedByTheFlight) {
    for (const int car : {Car::Lykan, Car::Veneno, Car::Camaro}) {
        SCOPED_TRACE(car);
        watchPromoFor(car);
        // Four seconds are too early for the reward and nine in all are enough.
        play.wait(4);
        EXPECT_FALSE(isShown("Collect") || isUnlocked(store, car));
        play.wait(5);
        play.tap("Collect");
        EXPECT_TRUE(arrivesIn("New_first_Scene"));
        play.tap("MainMenu/Showroom");
        play.wait(kChangeOfView);
        // Confirm can be pressed only if the car was really unlocked by collecting.
        EXPECT_TRUE(play.canPress("Confirm"));
    }
}

TEST_F(Films, AnOfferWithoutARewardGrantsNothingButStillLeadsHome) {
    for (const int offer : {16, 5, -3}) {
        // Stored directly, as the showroom would not make such an offer.
        store.set(keys::kPromoReward, offer);
        play.load("IntroPromo");
        play.wait(9);
        play.tap("Collect");
        EXPECT_TRUE(arrivesIn("New_first_Scene"));
    }
    EXPECT_FALSE(isUnlocked(store, 16) || isUnlocked(store, 5));
}

TEST_F(Films, AFilmFromTheWebSeeksByItsBarAndEndsInTheReward) {
    const VideoServer server(clip);
    game.links().setAddress("promo.korean", server.address());
    watchPromoFor(Car::Camaro);
    // The film must be running before its bar is tapped.
    ASSERT_TRUE(runUntil(game, [&] { return player().time() > 0.1f; }));
    play.tap("Film/Bar");
    // A tap lands in the middle of the bar, and half of the three second clip is 1.5.
    EXPECT_NEAR(player().time(), 1.5f, 0.15f);
    EXPECT_FALSE(isShown("Collect"));
    ASSERT_TRUE(offersReward());
    EXPECT_FALSE(isShown("Failure"));
    play.press(Key::Return);
    EXPECT_TRUE(isUnlocked(store, Car::Camaro));
}

TEST_F(Films, AFailedFilmGivesWayToTheFlightAndAStalledOneCanBeLeft) {
    // The server is destroyed within this statement, so the film fails at once and the flight
    // earns the reward instead.
    game.links().setAddress("promo.korean", VideoServer(clip).address());
    watchPromoFor(Car::Camaro);
    EXPECT_TRUE(offersReward());
    EXPECT_TRUE(isShown("Failure") && isShown("Flight"));

    const VideoServer silent(clip, VideoServer::Manner::NeverAnswers);
    game.links().setAddress("promo.korean", silent.address());
    watchPromoFor(Car::Camaro);
    play.tap("Canvas/Back");
    EXPECT_TRUE(arrivesIn("New_first_Scene"));
    // The reward offered in the first half was never collected, so the car must still be locked.
    EXPECT_FALSE(isUnlocked(store, Car::Camaro));
}

TEST_F(Films, TheIntroductionEndsAtATouchAtItsEndOrIfItCannotBePlayed) {
    game.links().setAddress("intro", clip.string());
    openTitle();
    play.tap("MainMenu/Intro");
    ASSERT_TRUE(runUntil(game, [&] { return player().time() > 0.2f; }));
    // The button lies behind the film, so this touch may only end the film.
    play.tap("Modes/Parking");
    play.wait(0.2f);
    EXPECT_TRUE(play.canPress("Modes/Parking")) << "the touch ended the film and pressed nothing behind it";

    // One film runs to its end and the other cannot be opened; either way the title must become
    // usable again.
    for (const std::string& source : {clip.string(), std::string("no such film")}) {
        game.links().setAddress("intro", source);
        play.tap("MainMenu/Intro");
        EXPECT_TRUE(runUntil(game, [&] { return play.canPress("MainMenu/Intro"); }));
    }
}

}  // namespace
}  // namespace kb
