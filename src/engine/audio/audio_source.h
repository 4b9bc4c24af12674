#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace kb {

class AudioListener;
class Playback;
struct ChannelSettings;

/// Plays clips from its object. The fields may be changed at any time. Whether it is playing follows from the clip's
/// length, its pitch and the unscaled clock, never from the device.
class AudioSource : public Component {
public:
    SharedClip clip;   ///< What the next play() plays.
    float volume = 1;  ///< Heard as the nearest value in 0..1.
    float pitch = 1;   ///< 2 is an octave up, and over in half the time.
    bool loop = false;
    bool mute = false;  ///< Plays on unheard.
    bool playOnEnable = false;
    bool ignoreListenerPause = false;  ///< For the clicks of a pause menu.

    float spatialBlend = 0;   ///< 0 is the same everywhere; 1 has a direction and fades with distance.
    float minDistance = 5;    ///< Metres. Full volume within it; beyond, twice as far is half as loud.
    float maxDistance = 100;  ///< Metres. Silent from here on.
    float dopplerLevel = 1;

    explicit AudioSource(SharedClip initialClip = nullptr);
    ~AudioSource() override;

    /// From the start, even if it is playing. Does nothing without a clip, or while disabled or inactive.
    void play();
    /// Plays a clip once, over whatever else is playing.
    void playOneShot(SharedClip shot, float volumeScale = 1);
    /// One-shots too. Disabling the source does the same.
    void stop();
    /// One-shots count.
    bool isPlaying() const { return playback_ || !oneShots_.empty(); }
    /// Seconds into the clip.
    float time() const;

private:
    friend class Audio;

    struct OneShot {
        std::unique_ptr<Playback> playback;
        float volumeScale;
    };

    void onEnable() override;
    void onDisable() override { stop(); }

    bool mayPlay() const;
    std::unique_ptr<Playback> begin(SharedClip sound);
    void update(float seconds);
    void place(const AudioListener& listener, ChannelSettings& settings);

    std::unique_ptr<Playback> playback_;
    std::vector<OneShot> oneShots_;
    bool listed_ = false;  ///< Among the audio's sounding sources.

    const AudioListener* lastListener_ = nullptr;  ///< Only ever compared.
    float lastDistance_ = 0;
    float recession_ = 0;  ///< Metres per second away from the listener.
};

}  // namespace kb
