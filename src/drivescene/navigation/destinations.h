#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"

namespace kb {

class Map;
class Navigator;

inline constexpr int kNoDestination = 999;

/// Lights the button that was pressed and dims the rest of its group. Every button of the group has one.
class ButtonColor : public Component {
public:
    List<Ref<Image>> button;  ///< The whole group.
    int btnum = 0;            ///< This button's index in it.

    void Btnclick() { light(btnum); }
    void BtnclickOff() { light(-1); }

private:
    void light(int index);
};

/// For the destination buttons.
class ButtonColor2 : public ButtonColor {};

/// Chooses and ends the destination.
class DemoHelper : public Component {
public:
    static constexpr Color kChosen{1, 0, 0, 1};
    static constexpr Color kNotChosen{0.5f, 0.5f, 0.5f, 1};

    List<Ref<Object>> targets;  ///< By number; each has a MeshRenderer to tint. 0 is the end of the road test.
    Ref<ButtonColor2> buttoncolor2;
    Ref<AudioSource> bbic;  ///< The click.
    int NaviNum = kNoDestination;

    void SetNewDestination(int number);
    /// The player switches the guidance off.
    void DisableNavigation();
    /// The car has entered that destination's arrival zone.
    void DisableNavigation2(int number);

private:
    void onStart() override;
    void onFrame() override;
    /// False if there is no such destination.
    bool tintEnabledTarget(Color color);

    Ref<Navigator> navigator;
    Ref<Map> map;
    int enabledTarget = 0;
    bool isInitialized = false;
};

/// A destination's arrival zone.
class OffNavi2 : public Component {
public:
    int Nonavi = 0;  ///< The destination's number.
    Ref<DemoHelper> demoHelper;

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace kb
