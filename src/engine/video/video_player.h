#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/audio/audio_stream.h"
#include "engine/render/texture.h"
#include "engine/scene/event.h"
#include "engine/video/video_data.h"

namespace kb {

class VideoFeed;

/// Plays a video into a texture, with its sound, on the unscaled clock. Reading is done on another thread, so a slow
/// source holds up the picture and never the game.
class VideoPlayer : public Component {
public:
    enum class State {
        Stopped,
        Waiting,  ///< For the source: at the start, after a seek, or when it cannot keep up.
        Playing,
        Ended,
        Failed,
    };

    float patience = 8;  ///< Real seconds that the source may keep silent before it counts as failed.
    Event<> onEnd;
    Event<> onFailure;

    VideoPlayer();
    ~VideoPlayer() override;

    /// An http(s) address, or a file by its path from the assets folder. Anything else fails.
    void play(const std::string& source);
    /// Disabling does the same.
    void stop();
    /// Also plays on a video that has ended.
    void seek(float seconds);

    State state() const { return state_; }
    /// Seconds.
    float time() const { return time_; }
    /// Seconds; 0 until it is known.
    float duration() const { return duration_; }
    /// Null until the first picture has come.
    const TexturePtr& texture() const { return texture_; }

private:
    void onCreate() override;
    void onFrame() override;
    void onDisable() override { stop(); }

    void show(Picture picture);
    void feedSound();
    /// Takes back the sound that was queued ahead of the picture.
    void hush();

    std::unique_ptr<VideoFeed> feed_;
    Ref<AudioStream> stream_;
    TexturePtr texture_;
    std::deque<VideoSound> sounds_;  ///< Those that are not due yet.
    std::size_t queuedSounds_ = 0;   ///< How many of them the stream has already.
    State state_ = State::Stopped;
    float time_ = 0;
    float duration_ = 0;
};

}  // namespace kb
