#pragma once

#include <chrono>
#include <functional>
#include <stop_token>
#include <string>

#include "engine/video/ffmpeg.h"
#include "engine/video/video_data.h"

namespace kb {

/// Decodes a file or an http(s) address. Every call may wait for the network, and throws VideoError if that takes
/// longer than `patience` seconds, if a stop is requested, or if the source is no video.
class VideoReader {
public:
    struct Batch {
        std::vector<VideoFrame> frames;
        std::vector<VideoSound> sounds;
        bool last = false;
    };

    VideoReader(const std::string& source, float patience, std::stop_token stop);
    VideoReader(const VideoReader&) = delete;

    /// Seconds; 0 if it is not known.
    float duration() const;
    /// What the next packet holds, which may be nothing.
    Batch read();
    /// A source that cannot seek reads on from where it is.
    void seek(float seconds);

private:
    template <class T>
    using Owned = std::unique_ptr<T, std::function<void(T*)>>;
    /// FFmpeg frees a thing through the address of its pointer.
    template <class T>
    static Owned<T> own(T* thing, void (*release)(T**)) {
        if (!thing) throw VideoError("out of memory");
        return {thing, [release](T* owned) { release(&owned); }};
    }

    struct Track {
        const AVStream* stream = nullptr;  ///< Null if the source has none of this kind.
        Owned<AVCodecContext> codec;
    };

    void open(const std::string& source);
    Track openTrack(AVMediaType kind);
    void startWaiting();
    bool outOfPatience() const;
    void decode(const Track& track, const AVPacket* packet, Batch& batch);
    Picture toPicture(const AVFrame& frame);
    std::vector<std::int16_t> toSamples(AVFrame& frame);

    Ffmpeg av_;
    std::chrono::duration<float> patience_;
    std::stop_token stop_;
    std::chrono::steady_clock::time_point waitingSince_;
    Owned<AVFormatContext> format_;
    Track video_;
    Track audio_;
    Owned<SwsContext> scaler_{nullptr, av_.sws_freeContext};
    Owned<SwrContext> resampler_ = own(av_.swr_alloc(), av_.swr_free);
    float skipUntil_ = 0;  ///< A seek lands on the key frame before its target.
};

}  // namespace kb
