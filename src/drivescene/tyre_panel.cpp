/*
 * Keeps the slider panel, its key light and `Nchk` in step through `show`, and while the panel is
 * open rewrites the four number texts every frame.
 */
#include "drivescene/tyre_panel.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"

namespace kb {

void TireChkG70::TireChk() {
    show(Nchk != 1);
}

void TireChkG70::TireChkClose() {
    show(false);
}

void TireChkG70::show(bool open) {
    Nchk = open;
    keyobject.show(open);
    const Ref<Object> panel = scene().find("Panel");
    for (const std::string_view part : {"Tiremenuback", "Tiretext", "OkButton", "OkButton2"})
        panel->find(part)->setActive(open);
    for (const Ref<Object>& slider : {Slider1, Slider2, Slider3, Slider4, Slider5}) slider->setActive(open);
}

void TireChkG70::onFrame() {
    if (Nchk != 1) return;
    const std::array<std::pair<Ref<Text>, Ref<Slider>>, 4> shown{
        {{Numtext1, TireSliderF1}, {Numtext2, TireSliderF2}, {Numtext3, TireSliderF3}, {Numtext4, TireSliderF4}}};
    // Seven significant digits without trailing zeros: 0.1f reads "0.1" and 1.0f reads "1".
    for (const auto& [text, slider] : shown) text->setText(fmt::format("{:.7g}", slider->value()));
}

}  // namespace kb
