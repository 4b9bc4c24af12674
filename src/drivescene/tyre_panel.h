#pragma once

#include "drivescene/hud_parts.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace kb {

/// Opens and closes the panel of handling sliders, and shows their values while it is open.
class TireChkG70 : public Component {
public:
    int Nchk = 0;  ///< 1 while the panel is open.
    Telltale keyobject;
    Ref<Object> Slider1, Slider2, Slider3, Slider4, Slider5;
    Ref<Text> Numtext1, Numtext2, Numtext3, Numtext4;
    Ref<Slider> TireSliderF1, TireSliderF2, TireSliderF3, TireSliderF4;  ///< Whose values the texts show.

    virtual void TireChk();
    virtual void TireChkClose();

private:
    void onFrame() override;
    void show(bool open);
};

}  // namespace kb
