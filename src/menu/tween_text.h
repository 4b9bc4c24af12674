#pragma once

#include "engine/ui/text.h"
#include "menu/mesh_anims.h"

namespace kb {

/// A text that fades out, changes and fades back in.
class TweenText : public Component {
public:
    Ref<Text> uiText;    ///< Its own object's if left unset.
    float duration = 1;  // seconds, out and in

    void TweenTo(Words text);

private:
    void onCreate() override;
};

/// The look of a toggle button: its caption cross-fades to "ON" or "OFF" while its ring closes and opens again.
class ButtonAnim : public Component {
public:
    Ref<TweenText> tweenText;
    Ref<RingMeshAnim> ringMeshAnim;
    Words OnText = "ON";
    Words OffText = "OFF";

    void Open() { show(OnText); }
    void Close() { show(OffText); }

private:
    void show(const Words& text);
};

}  // namespace kb
