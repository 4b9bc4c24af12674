#pragma once

#include "engine/render/texture.h"
#include "engine/ui/immediate.h"

namespace kb {

/// Shows every style of a skin at once: a window titled with the skin's name, and in it, row by row, a toggle drawn in
/// each style and labelled with its name.
class ShowSkin : public GuiComponent {
public:
    GuiSkin skin = defaultSkin();
    float elemWidth = 100;  ///< pixels
    float elemHeight = 30;  ///< pixels
    TexturePtr testIcon;    ///< Beside each name.
    bool testBool = false;  ///< What every toggle shows and sets.

private:
    void onGui(Gui& gui) override;
};

}  // namespace kb
