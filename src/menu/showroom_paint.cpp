// The showroom's colour buttons.

#include "common/paint.h"
#include "common/settings.h"
#include "engine/game.h"
#include "menu/demo_manager.h"

namespace kb {
namespace {

constexpr float kSettlingTime = 1.4f;  // seconds

}  // namespace

void DemoManager::changeColor(int no) {
    ChangeDealyI->setActive(true);
    callAfter("ChangeDelay", kSettlingTime, &DemoManager::ChangeDelay);
    ColorSound->play();

    // A car without a paint key has had its sound and settling delay by now, but nothing is stored
    // or repainted for it.
    const auto key = keys::paint(index_);
    if (!key) return;
    game().store().set(*key, no);

    // model() builds the body if it does not exist yet. The new number is already stored by then,
    // so such a build restores the new choice.
    const auto& [body, factoryPaint] = sportsCars[index_]->model();
    const Color color = swatchColor(no, factoryPaint);
    if (index_ == Car::Ferrari) {
        paintMaterialSet(*body, no == kRedSwatch, color);
        game().store().set(keys::kRedMaterialSet, no == kRedSwatch ? 1 : 0);
    } else {
        paintVehicle(*body, index_, color);
        // The body's child "PaintPos" is dereferenced at once, so every car that takes this branch
        // must have it.
        setWaveOrigin(*body, index_, body->find("PaintPos")->position());
    }
}

void DemoManager::ChangeDelay() {
    ChangeDealyI->setActive(false);
}

}  // namespace kb
