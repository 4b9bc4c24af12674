#pragma once

#include "engine/ui/key_finger.h"

namespace kb {

/// Centres whichever of a panel's buttons are shown, and lets only the first of them answer its key.
class ButtonRow : public Component {
public:
    std::vector<Ref<UiRect>> buttons;  ///< Anchored on their parent's middle line, each with a KeyPress.
    float pitch = 236;                 ///< Units from one to the next.

private:
    void onAfterFrame() override {
        std::vector<Ref<UiRect>> shown = buttons;
        std::erase_if(shown, [](const Ref<UiRect>& button) { return !button->object().activeSelf(); });
        float x = -pitch * (static_cast<float>(shown.size()) - 1) / 2;
        for (const Ref<UiRect>& button : shown) {
            button->setAnchoredPosition({x, button->anchoredPosition().y});
            button->object().get<KeyPress>()->setEnabled(button == shown.front());
            x += pitch;
        }
    }
};

}  // namespace kb
