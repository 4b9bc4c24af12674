#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/video/video_data.h"

namespace kb {

/// A thread that reads a video a little ahead of whoever plays it. No call waits for the source.
class VideoFeed {
public:
    /// What has come due.
    struct Delivery {
        std::optional<VideoFrame> frame;  ///< The latest one; those before it are dropped.
        std::deque<VideoSound> sounds;    ///< All that have been read, due or not.
        std::optional<float> nextFrame;   ///< The time of the first frame that is still waiting.
        float duration = 0;
        bool finished = false;  ///< No more will be read, short of a seek.
        bool failed = false;
    };

    VideoFeed(std::string source, float patience);
    VideoFeed(const VideoFeed&) = delete;
    ~VideoFeed();

    Delivery take(float time);
    /// Drops whatever has been read.
    void seek(float seconds);

private:
    /// Shared, as the thread may outlive the feed.
    struct Shared {
        std::mutex mutex;
        std::condition_variable_any changed;
        std::deque<VideoFrame> frames;
        std::deque<VideoSound> sounds;
        std::optional<float> seekTo;
        float duration = 0;
        bool finished = false;
        bool failed = false;
        bool exited = false;
    };

    static void read(Shared& shared, const std::string& source, float patience, const std::stop_token& stop);

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::jthread thread_;
};

}  // namespace kb
