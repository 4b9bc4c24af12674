/*
 * Cross-fades a caption with two alpha tweens, changing the words between them, and runs a
 * button's ring animation alongside.
 */
#include "menu/tween_text.h"

namespace kb {
namespace {

Tween& fade(Text& text, float to, float duration) {
    return tweenFloat(
        text.object(), [&text] { return text.color.a; }, [&text](float alpha) { text.color.a = alpha; }, to, duration);
}

}  // namespace

void TweenText::onCreate() {
    if (!uiText) uiText = object().get<Text>();
}

void TweenText::TweenTo(Words text) {
    const float half = duration / 2;
    Text& shown = *uiText;
    // The callback owns the words and its own reference to the label, because it runs after this
    // function has returned.
    fade(shown, 0, half).onComplete([label = uiText, text = std::move(text)] { label->setText(text); });
    // With a duration of 1, the text fades out until 0.5 seconds and back in until 1.
    fade(shown, 1, half).after(half);
}

void ButtonAnim::show(const Words& text) {
    tweenText->TweenTo(text);
    ringMeshAnim->StartAnimToAndBack();
}

}  // namespace kb
