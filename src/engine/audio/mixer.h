#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/recording.h"
#include "engine/math/math.h"

namespace kb {

/// How one sound is to be heard just now.
struct ChannelSettings {
    float gain = 1;
    float pitch = 1;
    float doppler = 1;          ///< A further factor of pitch, which does not count towards a sound's timing.
    Vec3 direction = kForward;  ///< In the listener's frame.
    bool loop = false;
    bool paused = false;
};

/// The sound device, through OpenAL. It only obeys: nothing that the game does may depend on it.
class Mixer {
public:
    /// One sound being played. When none is free the mixer hands out kNoChannel, and ignores it afterwards.
    using Channel = unsigned;
    static constexpr Channel kNoChannel = 0;

    /// Null, after one line on the standard error, if there is no device. With `toMemory` it mixes into a recording.
    static std::unique_ptr<Mixer> open(bool toMemory);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// These are silent until they are first adjusted.
    Channel openClip(const SharedClip& clip);
    Channel openStream();
    void push(Channel stream, std::span<const std::int16_t> interleaved, int channelCount, int sampleRate);
    void adjust(Channel channel, const ChannelSettings& settings);
    /// Gives the channel up. `cut` fades it out at once; otherwise the device, which lags a little, plays to the end.
    void close(Channel channel, bool cut);

    void update(float seconds);
    Recording takeRecording() { return std::exchange(recording_, {}); }

private:
    struct ClipBuffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned name;
    };
    struct OpenChannel {
        Channel channel;
        SharedClip clip;                ///< Null for a stream.
        std::vector<unsigned> buffers;  ///< Queued on a stream.
        float closesIn = -1;            ///< Seconds; negative until it is closed.
    };

    struct Device;

    Mixer(std::unique_ptr<Device> device, bool toMemory);
    /// Several games may live in one process, each with a context of its own.
    void makeCurrent() const;
    Channel addChannel(SharedClip clip);
    OpenChannel* find(Channel channel);
    unsigned bufferOf(const SharedClip& clip);
    static void destroy(const OpenChannel& open);
    void record(float seconds);

    std::unique_ptr<Device> device_;
    bool toMemory_;
    std::vector<OpenChannel> channels_;
    std::vector<ClipBuffer> buffers_;
    Recording recording_;
    double framesOwed_ = 0;
};

}  // namespace kb
