#pragma once

#include "drivescene/hud_parts.h"

namespace kb {

/// The button that shows and hides a vehicle's own buttons.
class UpBtn : public Component {
public:
    Telltale keyobject;
    std::vector<Ref<Object>> buttons;

    void NitroChk() {
        Nchk = !Nchk;
        keyobject.show(Nchk);
        for (const Ref<Object>& button : buttons) button->setActive(Nchk);
    }

private:
    bool Nchk = false;  ///< Expanded.
};

}  // namespace kb
