#pragma once

#include <memory>
#include <vector>

#include "engine/audio/recording.h"
#include "engine/scene/ref.h"

namespace kb {

class AudioClip;
class AudioListener;
class AudioSource;
class AudioStream;
class Mixer;
enum class SoundOutput;

/// The game's sound as a whole. Its settings outlast scenes.
class Audio {
public:
    explicit Audio(SoundOutput output);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    /// While paused, sources stand still and go on counting as playing.
    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }
    /// 0..1; it covers speech too.
    float volume() const { return volume_; }
    void setVolume(float volume);

    /// Gets a long clip ready in the background, so that playing it a little later does not hold up a frame.
    void prepare(const AudioClip& clip);

    /// The one enabled last; null if there is none.
    const AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }
    /// With SoundOutput::Buffer, the mix since it was last taken; otherwise empty.
    Recording takeRecording();

    /// Plays one frame of that many unscaled seconds.
    void update(float seconds);

private:
    friend class AudioListener;
    friend class AudioSource;
    friend class AudioStream;
    friend class Speech;

    std::unique_ptr<Mixer> mixer_;  ///< Null when the game is silent.
    std::vector<Ref<AudioSource>> sounding_;
    std::vector<const AudioListener*> listeners_;
    float volume_ = 1;
    bool paused_ = false;
};

}  // namespace kb
