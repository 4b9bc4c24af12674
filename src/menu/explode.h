#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace kb {

/// The exploded view of a vehicle on show: its panels shrink away, and its cabin and crash parts are hidden, to show
/// what lies under them. Each request toggles it, once a second at most.
class Explode : public Component {
public:
    static constexpr float kLockout = 1;  // seconds

    Ref<Object> Interior;  ///< These four are hidden while it is apart.
    Ref<Object> Crash1, Crash2, Crash3;
    Ref<Object> Underneath;      ///< Shown while it is apart: what the panels cover.
    List<Ref<Object>> children;  ///< The parts that shrink away.
    int onoffchk = 0;            ///< 0 together, 1 apart.
    int childCount = 0;          ///< How many of `children` shrink.
    Ref<Object> Thisone;         ///< It runs, and answers requests, only while this is active.
    Ref<AudioSource> ChangeSound;

    /// The handler of the exploded view's event. Whatever `on` says, it takes the vehicle apart if it is together and
    /// puts it together if it is apart.
    void StartExplode(bool on);
    void Disassamble();
    void Assamble();

    bool ready() const { return DoorTimeChk == 1; }

private:
    static constexpr float kShrinkTime = 0.3f;  // seconds
    static constexpr float kDelay = 0.3f;       // seconds before the panels go
    static constexpr float kScatter = 0.5f;     // seconds, the most that each panel waits beyond that

    void onCreate() override;
    void onStart() override;
    void onDisable() override;
    void onDestroy() override;

    void DoorTime();
    void showHidden(bool shown);
    void settle();

    Ref<Object> cacheTransform;
    List<Vec3> originalSclaes;
    int DoorTimeChk = 1;  ///< 0 during the lockout.
    bool subscribed_ = false;
};

/// The button of the exploded view. The labels follow it; the vehicle takes each request as a toggle.
class UIExplode : public Component {
public:
    void ClickButton();
    void Open();
    void Close();
    /// Closes it without a sound, as another vehicle comes on show, leaving the new one together.
    void Settle();

    bool opened() const { return isOpened; }

private:
    void onDisable() override;

    bool isOpened = false;
};

}  // namespace kb
