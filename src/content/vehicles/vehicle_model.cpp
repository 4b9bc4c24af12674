/*
 * Turns a vehicle plan into objects standing in a scene. Both ways in, by car index or by traffic
 * kind, take their plan from the asset store and hand it to one builder, which walks the plan's
 * parts and then its wheels. Plans, lamp textures and most materials are stored under string keys
 * and shared between vehicles, while the paint and the tail lamp material belong to one vehicle.
 */
#include "content/vehicles/vehicle_model.h"

#include <fmt/core.h>

#include "content/vehicles/designs/designs.h"
#include "engine/animation/animator.h"
#include "engine/game.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"

namespace kb {
namespace {

/// The red lenses take the left texel and the reversing lamps the right.
TexturePtr tailLampTexture(Assets& assets, std::string_view state, Color red, Color white) {
    // The key holds the state but not the colours, so each state must always be asked for with the
    // same pair.
    return assets.get<Texture>(fmt::format("vehicles/tail lamps {}", state), [=] {
        // Of the four texels, the left two are red and the right two white.
        auto texture =
            std::make_shared<Texture>(Picture::generate(4, 1, [=](Vec2 uv) { return uv.x < 0.5f ? red : white; }));
        // Smaller mip levels would blend the red half into the white.
        texture->mipmapped = false;
        return texture;
    });
}

// Paint and TailLamp don't come here, as addModel answers for them first.
MaterialPtr makeMaterial(Assets& assets, Finish finish) {
    switch (finish) {
        case Finish::Glass: return materials::glass();
        case Finish::Gloss: return materials::glossy(kWhite, 0.7f);
        case Finish::Metal: return materials::metal(kWhite, 0.7f);
        case Finish::Glow: return materials::unlit();
        case Finish::Details: return materials::unlit(kWhite, assets.art("vehicles/details"));
        case Finish::Grille: {
            MaterialPtr grille = materials::matt(kWhite, assets.art("vehicles/grille"));
            grille->textureScale = {20, 28};  // cells a metre
            return grille;
        }
        default: return materials::matt();
    }
}

/// Finds or makes the object at a path, with any that lead to it.
Object& objectAt(Object& root, std::string_view path) {
    if (path.empty()) return root;
    if (const Ref<Object> known = root.find(path)) return *known;
    // With nothing there yet, "Interior/SteeringWheel" first makes "Interior" under the root, then
    // "SteeringWheel" under that. A parent made this way is found again when its own part comes
    // up, so it isn't doubled.
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return root.addChild(path);
    return objectAt(root, path.substr(0, slash)).addChild(path.substr(slash + 1));
}

VehicleModel addModel(Object& parent, const std::shared_ptr<const VehiclePlan>& plan, Color paint) {
    Assets& assets = parent.scene().game().assets();
    constexpr Color kDimRed = rgb(0xa30f16), kDimWhite = rgb(0x8f9399);
    VehicleModel model{.body = parent.addChild("Model"),
                       .wheelSet = parent.addChild("Wheels"),
                       .paint = materials::named("BodyPaint", materials::paint(paint)),
                       .idleLamps = tailLampTexture(assets, "idle", kDimRed, kDimWhite),
                       .brakeLamps = tailLampTexture(assets, "brake", rgb(0xff4034), kDimWhite),
                       .reverseLamps = tailLampTexture(assets, "reverse", kDimRed, kWhite),
                       .layout = plan->layout,
                       .plan = plan};

    // Paint gives every painted slot the same material, so recolouring it once changes them all.
    // The tail lamp's is made outside the store, since a shared one would light the brakes of
    // every vehicle at once.
    const auto materialOf = [&](Finish finish) {
        if (finish == Finish::Paint) return model.paint;
        if (finish == Finish::TailLamp) return materials::unlit(kWhite, model.idleLamps);
        return assets.get<Material>(fmt::format("vehicles/finish {}", static_cast<int>(finish)),
                                    [&] { return makeMaterial(assets, finish); });
    };
    const auto addPart = [&](Object& root, const PartPlan& part) -> Object& {
        Object& object = objectAt(root, part.path);
        // A part's pose is measured from the root, even when its path nests it deeper, so it goes
        // through world space.
        object.setPose({root.pointToWorld(part.pose.position), root.rotation() * part.pose.rotation});
        object.setActive(!part.hidden);
        if (part.mesh) {
            auto& renderer = object.add<MeshRenderer>();
            renderer.mesh = part.mesh;
            // Pushed in slot order, which makes slot i of the plan material i of the renderer.
            for (const Finish finish : part.slots) renderer.materials.push_back(materialOf(finish));
        }
        // Null only when there are no states, and then the loop below doesn't run.
        Animator* animator = part.states.empty() ? nullptr : &object.add<Animator>();
        for (const PartState& state : part.states)
            animator->addState(state.name, state.clip, state.reversible ? "speed" : "");
        return object;
    };
    for (const PartPlan& part : plan->parts) addPart(*model.body, part);
    // Keeps the plan's order, on which the meaning of each index in `wheels` rests.
    for (const PartPlan& wheel : plan->wheels) model.wheels.push_back(addPart(*model.wheelSet, wheel));
    model.body->addChild("PaintPos", {0, 0, 3});
    return model;
}

}  // namespace

VehicleModel addVehicle(Object& parent, int car) {
    const auto plan = vehiclePlan(parent.scene().game().assets(), car);
    return addModel(parent, plan, plan->paint);
}

std::shared_ptr<const VehiclePlan> vehiclePlan(Assets& assets, int car) {
    return assets.get<const VehiclePlan>(fmt::format("vehicle {}", car),
                                         [car] { return std::make_shared<const VehiclePlan>(planVehicle(car)); });
}

VehicleModel addTrafficVehicle(Object& parent, TrafficKind kind, std::optional<Color> paint) {
    // The "traffic" prefix keeps kind 0 apart from car 0, whose key is "vehicle 0".
    const auto plan = parent.scene().game().assets().get<const VehiclePlan>(
        fmt::format("traffic {}", static_cast<int>(kind)),
        [kind] { return std::make_shared<const VehiclePlan>(planTraffic(kind)); });
    // A given colour goes to this copy's material alone; the shared plan keeps its factory paint.
    return addModel(parent, plan, paint.value_or(plan->paint));
}

}  // namespace kb
