#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/game.h"

namespace kb {

/// Writes an MP4 of 160 × 90 pixels: a second each of red, green and blue, over a tone of 440 Hz.
[[nodiscard]] bool makeTestClip(const std::filesystem::path& file);

/// Runs frames until the condition holds, slowly enough for a thread that reads a video to keep up. Gives up after
/// twenty real seconds.
[[nodiscard]] bool runUntil(Game& game, const std::function<bool()>& condition);

/// Serves one file over HTTP on the loopback interface, with ranges.
class VideoServer {
public:
    enum class Manner { Sound, NeverAnswers, StallsHalfway };

    explicit VideoServer(const std::filesystem::path& file, Manner manner = Manner::Sound);
    VideoServer(const VideoServer&) = delete;

    std::string address() const;

private:
    void serve(const std::stop_token& stop) const;
    void answer(int connection) const;

    std::string content_;
    Manner manner_;
    int socket_;
    int port_ = 0;
    std::jthread thread_;
};

}  // namespace kb
