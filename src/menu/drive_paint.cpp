/*
 * Stores the chosen colour number under the stored vehicle's own key, then turns it into a swatch
 * and paints the body in the running scene.
 */
#include "menu/drive_paint.h"

#include "common/car_index.h"
#include "common/paint.h"
#include "common/settings.h"
#include "engine/game.h"

namespace kb {

void DemoManagerJuhang::changeColor(int no) {
    const int index = storedCar(game().store());
    const auto key = keys::paint(index);
    if (key) game().store().set(*key, no);
    ColorSound->play();
    // The sound has already played, so a press is heard even when nothing is repainted.
    if (!key || index == Car::Ferrari) return;

    paintVehicle(*body, index, swatchColor(no, factoryPaint));
    setWaveOrigin(*body, index, MainCar->find("PaintPos")->position());
}

}  // namespace kb
