/*
 * Plays a short generated clip from disk and from local test servers, and checks picture, sound,
 * seeking and failure. The clip lasts three seconds, one each of red, green and blue, with a 440
 * Hz tone, so a colour tells which second is on show. Tests run frames until a condition holds
 * instead of waiting for a fixed time, as loading goes on beside the game.
 */
#include "engine/video/video_player.h"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/platform/links.h"
#include "support/listening.h"
#include "support/scratch_folder.h"
#include "support/video_server.h"

namespace kb {
namespace {

using State = VideoPlayer::State;

class Video : public ListeningTest {
protected:
    // A fatal failure here keeps the test body from running without a clip.
    void SetUp() override { ASSERT_TRUE(makeTestClip(clip)); }

    // False if the state has not come by the time runUntil gives up.
    bool reaches(State state) {
        return runUntil(game, [&] { return player.state() == state; });
    }
    // Needs a texture, so call it only once a frame of the film has arrived.
    Vec3 colourShown() const {
        const Color color = player.texture()->picture().at(80, 45).color();
        return {color.r, color.g, color.b};
    }

    ScratchFolder folder;
    // Initialised from the folder, which must therefore be declared first.
    std::filesystem::path clip = folder / "clip.mp4";
    VideoPlayer& player = scene().add("Screen").add<VideoPlayer>();
};

TEST_F(Video, AClipPlaysWithSoundAndSeeksBothWaysFromTheWebOrAFile) {
    const VideoServer server(clip);
    int ends = 0;
    player.onEnd.add(player, [&] { ++ends; });
    for (const std::string& source : {server.address(), clip.string()}) {
        SCOPED_TRACE(source);
        player.play(source);
        ASSERT_TRUE(runUntil(game, [&] { return player.time() > 0.2f; }));
        EXPECT_NEAR(player.duration(), 3, 0.1f);
        // Throws away the sound so far, so that the frequency is measured between 0.2 and 0.7
        // seconds only.
        game.audio().takeRecording();
        ASSERT_TRUE(runUntil(game, [&] { return player.time() > 0.7f; }));
        EXPECT_TRUE(near(colourShown(), {1, 0, 0}, 0.1f));
        EXPECT_NEAR(strongestFrequency(game.audio().takeRecording().left(), 200, 900), 440, 10);

        player.seek(2.3f);
        // Green would end this wait as well as blue, so a seek that merely ran on through the clip
        // fails the next check.
        ASSERT_TRUE(runUntil(game, [&] { return colourShown().r < 0.5f; }));
        EXPECT_TRUE(near(colourShown(), {0, 0, 1}, 0.1f)) << "the green second is skipped";
        ASSERT_TRUE(reaches(State::Ended));

        // The clip has ended here, so this also checks that seeking back revives it.
        player.seek(1.3f);
        ASSERT_TRUE(runUntil(game, [&] { return colourShown().b < 0.5f; }));
        EXPECT_TRUE(near(colourShown(), {0, 1, 0}, 0.1f));
        EXPECT_NEAR(player.time(), 1.3f, 0.2f);
    }
    EXPECT_EQ(ends, 2);
}

TEST_F(Video, ABadSourceFailsWhileFramesGoOn) {
    std::ofstream(folder / "words.mp4") << "no video at all";
    std::ofstream(folder / "list.ffconcat") << "ffconcat version 1.0\nfile clip.mp4\n";
    // The temporary server is gone at the end of this statement, so nothing answers at its
    // address.
    const std::string unreachable = VideoServer(clip).address();
    const VideoServer silent(clip, VideoServer::Manner::NeverAnswers);
    const VideoServer stalling(clip, VideoServer::Manner::StallsHalfway);
    const VideoServer words(folder / "words.mp4");

    player.patience = 0.4f;
    // The list and the concat address both lead to the good clip and must be refused all the same;
    // /dev/zero never ends and holds no video.
    for (const std::string& source :
         {unreachable, silent.address(), stalling.address(), words.address(), (folder / "words.mp4").string(),
          (folder / "list.ffconcat").string(), "concat:" + clip.string(), std::string("/dev/zero"), std::string()}) {
        player.play(source);
        EXPECT_TRUE(reaches(State::Failed)) << source;
        EXPECT_EQ(player.texture(), nullptr);
    }
}

TEST_F(Video, StoppingDoesNotWaitForAStalledServer) {
    const VideoServer silent(clip, VideoServer::Manner::NeverAnswers);
    player.patience = 3600;  // far beyond the time that a test is given
    player.play(silent.address());
    int waited = 0;
    // Lets the game run for a while so that the request is under way before the player is stopped.
    ASSERT_TRUE(runUntil(game, [&] { return ++waited > 200; }));
    EXPECT_EQ(player.state(), State::Waiting);
    player.object().setActive(false);
    EXPECT_EQ(player.state(), State::Stopped);
}

TEST(WebLinks, OnlyHttpAndHttpsAddressesAreOpened) {
    Game game;
    // The right scheme is not enough: a space or a line break also rules an address out.
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "-http://a", "/bin/sh", "http://a b",
                                "https://a\nb", "https://example.org/?a=1&b=2", "http://example.org"}) {
        game.links().open(address);
    }
    EXPECT_THAT(game.links().opened(), testing::ElementsAre("https://example.org/?a=1&b=2", "http://example.org"));
}

}  // namespace
}  // namespace kb
