#pragma once

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/skid_marks.h"
#include "engine/render/tyre_particles.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace kb {

/// The marks, smoke and screech of one tyre of the player's car, on its wheel collider's object. The scene's one
/// SkidMarks and TyreParticleEmitter draw them; a scene without either has no marks or no smoke. On the race track it
/// also shows, on a toggle of the HUD, whether the wheel is on the track.
class WheelSkidmarks : public Component {
public:
    Ref<RigidBody> RGBDY;          ///< The car body.
    Ref<AudioSource> audioSource;  ///< The screech loop.
    float startSlipValue = 0.2f;   ///< Sideways slip above which the tyre slides.
    float startSlipValue2 = 0.3f;  ///< Forward slip above which it spins or locks.
    float audioVolume = 0.8f;      ///< Of the screech at full slip.
    int Tsmokechk = 0;             ///< 1 lets this tyre smoke.
    Ref<Slider> TSmoke;            ///< It smokes only while this is at 0.1 or more.
    int TireChk = 1;               ///< 1 to 4: which of the race track's toggles "Toggle1" ... "Toggle4" it drives.

    // What the last physics step measured.
    float wheelSlipAmount = 0;   ///< |sideways slip|
    float wheelSlipAmount2 = 0;  ///< |forward slip|
    float totalSlip = 0;         ///< The mean of the two, smoothed; it sets the screech's volume.
    int lastSkidmark = -1;       ///< This tyre's last mark; -1 once its strip has ended.
    float lastParticleTime = 1;  ///< What the emitter returned for the last puff; -1 for a step without.
    Vec2 tireSlip{0, 0};       ///< The ground's speed under the tyre, sideways and forwards, halved, at the last puff.
    Vec2 localVelocity{0, 0};  ///< The same.

private:
    void onCreate() override;
    void onStep() override;
    void followTrack(const WheelHit& hit);
    void smoke(const WheelHit& hit, Vec3 position);
    void screech(bool sliding);

    Ref<WheelCollider> wheel_col;
    Ref<Toggle> OutChk;  ///< Only on the race track.
    int SceneCheckv = 0;
    int SaveData = 0;  ///< The car index; kept, but nothing depends on it.
    Ref<SkidMarks> skidmarks;
    Ref<TyreParticleEmitter> lastEmitter;
    Random random_;  ///< Its own, so that smoke leaves the game's random numbers alone.
};

}  // namespace kb
