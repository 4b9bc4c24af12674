/*
 * Plays clips and streams through OpenAL sources, on a device or into memory. Opening a channel
 * makes a source, adjust() sets and starts it, and close() only begins a countdown, at whose end
 * update() destroys it. Channels playing the same clip share its buffer, whereas a stream's
 * buffers belong to its channel. The context is set per thread, so work on sources and buffers
 * first goes through makeCurrent(), often by way of find().
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace kb {

namespace {

constexpr float kClosingTime = 0.2f;  // seconds; more than a device lags behind the game
constexpr float kLowestPitch = 0.01f;
constexpr ALint kCubicResampler = 2;  // the default is linear, which makes speech hiss

// clang-format off
constexpr ALCint kDeviceAttributes[] = {
    ALC_HRTF_SOFT, ALC_FALSE,
    ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
    0};
constexpr ALCint kMemoryAttributes[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, Recording::kRate,
    ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
    0};
// clang-format on

ALuint makeBuffer(std::span<const std::int16_t> samples, ALenum format, int sampleRate) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), sampleRate);
    return buffer;
}

ALint sourceValue(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

/// Without a sound card ALSA and OpenAL write a screenful to the standard error, none of it of use to a player.
ALCdevice* openDeviceQuietly() {
    // A duplicate of the standard error is kept so that it can be put back afterwards. Without
    // one, the device is opened with its messages showing.
    const int errors = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (errors < 0) return alcOpenDevice(nullptr);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

}  // namespace

struct Mixer::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    ~Device() {
        // The thread lets go of the context before it is destroyed, and the context goes before
        // its device.
        alcSetThreadContext(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<Mixer> Mixer::open(bool toMemory) {
    auto output = std::make_unique<Device>();
    output->device = toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : openDeviceQuietly();
    if (output->device) {
        output->context = alcCreateContext(output->device, toMemory ? kMemoryAttributes : kDeviceAttributes);
    }
    if (output->context) return std::unique_ptr<Mixer>(new Mixer(std::move(output), toMemory));
    fmt::print(stderr, "No sound device could be opened; the game runs without sound.\n");
    return nullptr;
}

Mixer::Mixer(std::unique_ptr<Device> device, bool toMemory) : device_(std::move(device)), toMemory_(toMemory) {
    makeCurrent();
    // AudioSource already works distance into the gain, so OpenAL must not attenuate a second
    // time.
    alDistanceModel(AL_NONE);
}

Mixer::~Mixer() {
    makeCurrent();
    // Sources go before clip buffers, because OpenAL refuses to delete a buffer still attached to
    // a source. The device closes later, when device_ is destroyed.
    for (const OpenChannel& open : channels_) destroy(open);
    for (const ClipBuffer& buffer : buffers_) alDeleteBuffers(1, &buffer.name);
}

void Mixer::makeCurrent() const {
    if (alcGetThreadContext() != device_->context) alcSetThreadContext(device_->context);
}

Mixer::Channel Mixer::openClip(const SharedClip& clip) {
    const Channel channel = addChannel(clip);
    if (channel != kNoChannel) alSourcei(channel, AL_BUFFER, static_cast<ALint>(bufferOf(clip)));
    return channel;
}

Mixer::Channel Mixer::openStream() {
    return addChannel(nullptr);
}

Mixer::Channel Mixer::addChannel(SharedClip clip) {
    makeCurrent();
    Channel channel = kNoChannel;
    alGenSources(1, &channel);
    // The 0 stays in place when no source can be made. It is never listed, so find() turns later
    // calls with it into nothing.
    if (channel == kNoChannel) return channel;
    alSourcei(channel, AL_SOURCE_RESAMPLER_SOFT, kCubicResampler);
    channels_.push_back({channel, std::move(clip)});
    return channel;
}

Mixer::OpenChannel* Mixer::find(Channel channel) {
    makeCurrent();
    const auto found = std::ranges::find(channels_, channel, &OpenChannel::channel);
    return found == channels_.end() ? nullptr : &*found;
}

unsigned Mixer::bufferOf(const SharedClip& clip) {
    for (const ClipBuffer& buffer : buffers_) {
        // An expired entry locks to null and so cannot match a live clip. While a clip's entry
        // lasts, its recipe need not run again.
        if (buffer.clip.lock() == clip) return buffer.name;
    }
    buffers_.push_back({clip, makeBuffer(toPcm16(clip->synthesise().samples), AL_FORMAT_MONO16, kSampleRate)});
    return buffers_.back().name;
}

void Mixer::push(Channel stream, std::span<const std::int16_t> interleaved, int channelCount, int sampleRate) {
    OpenChannel* open = find(stream);
    if (!open) return;
    // Played buffers must go first: a stream that ran dry would start again from the head of its queue.
    for (ALint played = sourceValue(stream, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(stream, 1, &buffer);
        alDeleteBuffers(1, &buffer);
        std::erase(open->buffers, buffer);
    }
    // Rewinding returns the source to AL_INITIAL, from which adjust() starts it. A stopped source
    // is left alone there, which is also why a finished clip stays finished.
    if (sourceValue(stream, AL_SOURCE_STATE) == AL_STOPPED) alSourceRewind(stream);
    open->buffers.push_back(
        makeBuffer(interleaved, channelCount == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sampleRate));
    alSourceQueueBuffers(stream, 1, &open->buffers.back());
}

void Mixer::adjust(Channel channel, const ChannelSettings& settings) {
    if (!find(channel)) return;
    alSourcef(channel, AL_GAIN, settings.gain);
    // OpenAL defines only positive pitches, so 0 becomes 0.01 here. Playback's clock uses the
    // pitch without this floor and stands still.
    alSourcef(channel, AL_PITCH, std::max(settings.pitch * settings.doppler, kLowestPitch));
    alSource3f(channel, AL_POSITION, settings.direction.x, settings.direction.y,
               -settings.direction.z);  // right-handed
    alSourcei(channel, AL_LOOPING, settings.loop);

    const ALint state = sourceValue(channel, AL_SOURCE_STATE);
    if (settings.paused && state == AL_PLAYING) alSourcePause(channel);
    if (!settings.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(channel);
}

void Mixer::close(Channel channel, bool cut) {
    OpenChannel* open = find(channel);
    if (!open) return;
    if (cut) alSourcef(channel, AL_GAIN, 0);  // OpenAL ramps a change of gain, whereas stopping would click
    // The source outlives this call by 0.2 seconds, about 12 frames at 60 a second. The channel's
    // hold on its clip keeps the shared buffer from expiring meanwhile.
    open->closesIn = kClosingTime;
}

void Mixer::destroy(const OpenChannel& open) {
    alDeleteSources(1, &open.channel);
    for (const ALuint buffer : open.buffers) alDeleteBuffers(1, &buffer);
}

void Mixer::update(float seconds) {
    makeCurrent();
    if (toMemory_) record(seconds);

    for (OpenChannel& open : channels_) {
        // An open channel has -1 and is passed over. Clamping to exactly 0 is what lets the
        // equality tests below find the channels that are due.
        if (open.closesIn > 0) open.closesIn = std::max(open.closesIn - seconds, 0.0f);
        if (open.closesIn == 0) destroy(open);
    }
    std::erase_if(channels_, [](const OpenChannel& open) { return open.closesIn == 0; });
    // Follows the erasing of channels, which may drop the last reference to a clip; the sources
    // that used its buffer are gone by then.
    std::erase_if(buffers_, [](const ClipBuffer& buffer) {
        if (buffer.clip.expired()) alDeleteBuffers(1, &buffer.name);
        return buffer.clip.expired();
    });
}

void Mixer::record(float seconds) {
    // Whole frames are rendered and the fraction is carried over: owing 800.4 renders 800 and
    // leaves 0.4 for the next call, so rounding does not build up.
    framesOwed_ += static_cast<double>(seconds) * Recording::kRate;
    const auto frames = static_cast<ALCsizei>(framesOwed_);
    framesOwed_ -= frames;
    if (frames == 0) return;
    const std::size_t start = recording_.samples.size();
    recording_.samples.resize(start + 2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(device_->device, &recording_.samples[start], frames);
}

}  // namespace kb
