#pragma once

// The menu scene's smallest components.

#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace kb {

/// Opens the sub-menu for free driving.
class FreeJuhangmenu : public Component {
public:
    Ref<AudioSource> ButtonSound;
    Ref<Object> FreeJuhangMenu;

    void FreeJuhang();
};

/// The button of one start position for free driving.
class FreePosition : public Component {
public:
    int FreePosNum = 0;
    Ref<Object> FreePosWin;

    void FreePo();
    void FreeWinClose() { FreePosWin->setActive(false); }
};

/// The two buttons that lead to the game's page in the store.
class Exit : public Component {
public:
    void Btn_Ads();
    /// Quits as well.
    void Btn_Close();
};

/// Makes its object's rectangle a link.
class YoutubeLogo : public Component {
public:
    std::string youtubeurl;

private:
    void onCreate() override;
};

/// Fits its object's canvas to the screen's height if the screen is wider than the canvas, otherwise to its width.
class canvasCs : public Component {
private:
    void onCreate() override;
};

/// Shows the opening fade.
class ButtonInvoke_Intro : public Component {
public:
    Ref<Object> FirstFade;

private:
    void onStart() override { FirstFade->setActive(true); }
};

class PauseStop : public Component {
public:
    /// Halts the game. Whatever closes the panel must start it again.
    void PauseStop2();
};

/// Takes the presses of a nitro control where there is no car to boost.
class FirstSceneNitro : public Component {
public:
    void NitroChkUp() {}
    void NitroChkDown() {}
};

/// Keeps an object shown for just as long as something holds. It must not be on that object.
class ShownWhile : public Component {
public:
    ShownWhile(Object& target, std::function<bool()> condition) : target_(target), condition_(std::move(condition)) {}

private:
    void onEnable() override { onAfterFrame(); }
    void onAfterFrame() override { target_->setActive(condition_()); }

    Ref<Object> target_;
    std::function<bool()> condition_;
};

/// Starts a long clip a moment after it is enabled, having had it made in the background meanwhile.
class BackgroundMusic : public Component {
public:
    explicit BackgroundMusic(AudioSource& source) : source_(source) {}

private:
    static constexpr float kDelay = 0.8f;  // seconds

    void onEnable() override;
    void play() { source_->play(); }

    Ref<AudioSource> source_;
};

}  // namespace kb
