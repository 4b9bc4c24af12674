/*
 * Changes the glass of a vehicle by writing one material into several renderers. The car index
 * read at start selects a row of material elements, and the three stage methods pass their
 * material to glaze. Each of them checks the material and the row first, because glaze relies on
 * both.
 */
#include "presentation/shatter_part.h"

#include "common/car_index.h"
#include "common/settings.h"
#include "engine/game.h"

namespace kb {

std::optional<ShatterPart::GlassSlots> ShatterPart::slotsOf(int car) {
    switch (car) {
        case Car::R8: return GlassSlots{0, 2, 2};
        case Car::Lykan: return GlassSlots{0, 3, 3};
        case Car::Veneno:
        case Car::VenenoRoadster:
        case Car::Mclaren:
        case Car::Sian: return GlassSlots{0, 0, 0};
        // A row such as {4, -1, -1} glazes element 4 of rendDoor and leaves the other two
        // renderers alone.
        case Car::G70: return GlassSlots{4, -1, -1};
        case Car::Camaro: return GlassSlots{0, 0, 1};
        default: return {};
    }
}

void ShatterPart::onStart() {
    SaveData = storedCar(game().store());
    rend = object().get<MeshRenderer>();
    if (MeshRenderer* own = object().tryGet<MeshRenderer>()) initialMat = own->materials[0];
}

void ShatterPart::glaze(const MaterialPtr& material) {
    const std::optional<GlassSlots> slots = slotsOf(SaveData);
    rend->materials[0] = material;
    const auto put = [&](Ref<MeshRenderer>& renderer, int element) {
        // A negative element is skipped before the renderer is touched, so that renderer may be
        // unset.
        if (element >= 0) renderer->materials[element] = material;
    };
    put(rendDoor, slots->door);
    put(rendDoor2, slots->door2);
    put(rendDoor3, slots->door3);
}

void ShatterPart::ShatterPre() {
    // Without a cracked material or a row the whole stage is skipped, airbag and sound included.
    if (!brokenMaterialPre || !slotsOf(SaveData)) return;
    glaze(brokenMaterialPre);
    Airbag->setActive(true);
    UIAirbag->setActive(true);
    shatterSnd->play();
}

void ShatterPart::Shatter() {
    // One check covers three systems: whoever sets shatterParticles must set the other two as
    // well. Particles and sound do not depend on the vehicle having a row.
    if (shatterParticles) {
        shatterParticles->play();
        shatterParticles2->play();
        smokeParticles->play();
    }
    if (brokenMaterial && slotsOf(SaveData)) glaze(brokenMaterial);
    if (shatterSnd) shatterSnd->play();
}

void ShatterPart::ShatterBefore() {
    if (!brokenMaterialBefore || !slotsOf(SaveData)) return;
    glaze(brokenMaterialBefore);
    smokeParticles->stop();
    Airbag->setActive(false);
    UIAirbag->setActive(false);
}

}  // namespace kb
