/*
 * Runs a VideoReader on its own thread and passes on what it reads through Shared, under one
 * mutex. The thread sleeps until there is room for frames or a seek is requested; take and seek
 * change that state and wake it. It reads without holding the lock, so callers never wait for the
 * source.
 */
#include "engine/video/video_feed.h"

#include <utility>

#include "engine/video/video_reader.h"

namespace kb {
namespace {

// Limits frames only; sounds pile up freely until the frames are there.
constexpr std::size_t kFramesAhead = 15;
constexpr std::chrono::milliseconds kTimeToStop{150};  // FFmpeg looks for a stop request every 100 ms

}  // namespace

// The thread holds its own pointer to Shared and nothing of the feed, so it can go on after being
// detached.
VideoFeed::VideoFeed(std::string source, float patience)
    : thread_([shared = shared_, source = std::move(source), patience](const std::stop_token& stop) {
          bool failed = false;
          try {
              read(*shared, source, patience, stop);
          } catch (const std::exception&) {
              // An exception that left the thread would end the program, so it becomes a flag.
              failed = true;
          }
          const std::lock_guard lock(shared->mutex);
          shared->failed = failed;
          shared->exited = true;
          shared->changed.notify_all();
      }) {}

VideoFeed::~VideoFeed() {
    thread_.request_stop();
    std::unique_lock lock(shared_->mutex);
    // Looking up a host's name cannot be interrupted, so a thread that is doing that is left to end by itself.
    if (!shared_->changed.wait_for(lock, kTimeToStop, [this] { return shared_->exited; })) thread_.detach();
}

void VideoFeed::read(Shared& shared, const std::string& source, float patience, const std::stop_token& stop) {
    VideoReader reader(source, patience, stop);
    std::unique_lock lock(shared.mutex);
    shared.duration = reader.duration();
    // A seek is work even after the end has been reached, and a seek to 0 counts, as the test is
    // whether there is a value.
    const auto hasWork = [&] { return shared.seekTo || (!shared.finished && shared.frames.size() < kFramesAhead); };
    while (shared.changed.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        // Taken out before unlocking, so that a value found after reading must be a newer request.
        const std::optional<float> target = std::exchange(shared.seekTo, std::nullopt);
        lock.unlock();
        if (target) reader.seek(*target);
        VideoReader::Batch batch = reader.read();
        lock.lock();
        if (shared.seekTo) continue;  // already out of date
        std::ranges::move(batch.frames, std::back_inserter(shared.frames));
        std::ranges::move(batch.sounds, std::back_inserter(shared.sounds));
        shared.finished = batch.last;
    }
}

VideoFeed::Delivery VideoFeed::take(float time) {
    const std::lock_guard lock(shared_->mutex);
    Delivery delivery{.sounds = std::exchange(shared_->sounds, {}),
                      .duration = shared_->duration,
                      .finished = shared_->finished,
                      .failed = shared_->failed};
    // With frames at 1.00, 1.04 and 1.08, a time of 1.05 delivers the second, drops the first and
    // reports 1.08 as next.
    for (auto& frames = shared_->frames; !frames.empty() && frames.front().time <= time; frames.pop_front()) {
        delivery.frame = std::move(frames.front());
    }
    if (!shared_->frames.empty()) delivery.nextFrame = shared_->frames.front().time;
    shared_->changed.notify_all();
    return delivery;
}

void VideoFeed::seek(float seconds) {
    const std::lock_guard lock(shared_->mutex);
    shared_->seekTo = seconds;
    shared_->frames.clear();
    shared_->sounds.clear();
    // Lets the thread read again. `failed` stays, since the thread has ended by then.
    shared_->finished = false;
    shared_->changed.notify_all();
}

}  // namespace kb
