#include "content/onfoot/character_rig.h"

#include "common/car_index.h"
#include "common/layers.h"
#include "content/figures/hand_items.h"
#include "content/hud/onfoot_controls.h"
#include "content/hud/onfoot_menus.h"
#include "content/sounds/effects.h"
#include "engine/audio/audio_listener.h"
#include "engine/game.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/camera.h"
#include "engine/scene/assets.h"
#include "onfoot/animator_movement.h"
#include "onfoot/camera_controller.h"
#include "onfoot/character.h"
#include "onfoot/character_ragdoll.h"
#include "onfoot/foot_step_controller.h"
#include "onfoot/ik_controller.h"
#include "onfoot/input_manager.h"
#include "onfoot/interaction.h"
#include "onfoot/inventory.h"
#include "onfoot/skill.h"

namespace kb {
namespace {

constexpr float kMass = 70;              // kg
constexpr float kRadius = 0.25f;         // of the capsule, metres
constexpr float kHeight = 1.75f;         // from tip to tip, standing on the origin
constexpr float kRayForward = 0.2f;      // of the step rays' origins, ahead of the middle
constexpr float kLowerRay = 0.05f;       // above the soles
constexpr float kChestLevel = 1.35f;     // of the orbit centre while walking
constexpr float kDeadViewHeight = 1.3f;  // of the camera over the hips after a death

template <class Kind>
Kind& addItem(Object& under, std::string_view name, int visualIndex, float volume) {
    auto& item = under.addChild(name).add<Kind>();
    item.visualIndex = visualIndex;
    item.volume = volume;
    return item;
}

/// Two apples and a bottle to eat and drink, flints and twigs enough for an axe and then a pick, and the two recipes.
/// The visual index of each is its place among the hand's things (`addItemsInHand`), and beyond them.
void addStartingInventory(Object& root, Inventory& inventory) {
    Object& carried = root.addChild("Items");
    for (int i = 0; i < 2; ++i) inventory.AddItem(addItem<ItemApple>(carried, "Apple", 0, 0.3f));
    inventory.AddItem(addItem<ItemBottle>(carried, "Bottle", 1, 0.6f));
    for (int i = 0; i < 3; ++i) inventory.AddItem(addItem<ItemFlint>(carried, "Flint", 2, 0.2f));
    for (int i = 0; i < 3; ++i) inventory.AddItem(addItem<ItemTwig>(carried, "Twig", 3, 0.1f));
    Object& recipes = root.addChild("Recipes");
    inventory.craftItems.push_back(addItem<ItemAxe>(recipes, "Axe", 4, 1.5f));
    inventory.craftItems.push_back(addItem<ItemPick>(recipes, "Pick", 5, 2));
    inventory.maxVolume = 10;
}

}  // namespace

CharacterRig addCharacterOnFoot(Scene& scene, const Pose& pose, Driver who, UiParent canvas, Object& moveTarget,
                                Object* rig, std::optional<Vec3> seat) {
    Object& root = (rig ? rig->addChild("Man") : scene.add("Character")).setLayer(Layer::Person);
    root.setPose(pose);
    auto& body = root.add<RigidBody>(kMass);
    body.rotationLocks = {true, true, true};
    auto& capsule = root.add<CapsuleCollider>(kRadius, kHeight, Vec3(0, kHeight / 2, 0));

    auto& character = root.add<Character>();
    auto& input = root.add<InputManager>();
    root.add<Skill>();
    root.add<SkillFirearmsVariables>();
    auto& ragdoll = root.add<CharacterRagdollController>();
    addStartingInventory(root, root.add<Inventory>());
    auto& interaction = root.add<CharacterInteraction>();
    interaction.blockerDetectionLayerMask = layerMask(Layer::Scenery, Layer::Ground);
    character.rb = body;
    character.capsule = capsule;
    for (int car = 0; car < kCarCount; ++car) character.moveTargets.push_back(moveTarget);
    character.footPlacementLayer = layerMask(Layer::Scenery, Layer::Ground, Layer::MainCar, Layer::CarPart);
    character.footOffset = {0, buildOf(who).ankle, 0};
    character.targetTransform = root.addChild("Target Transform");
    character.stepRayLower = root.addChild("Step Ray Lower", {0, kLowerRay, kRayForward});
    character.stepRayUpper = root.addChild("Step Ray Upper", {0, 0, kRayForward});
    auto& marker = root.addChild("Camera Center", {0, kChestLevel, 0}).add<CameraOrbitCenterInfo>();
    // At eye level and far enough back that the feet are in the picture while the camera looks straight ahead.
    marker.normalOffset = {0, 0.25f, -3.2f};
    character.cameraCenter = marker;

    // The clips' events reach the receiver, which comes with the model they build.
    auto receiver = std::make_shared<Ref<AnimatorEvents>>();
    const DriverOnFoot driver = addDriverOnFoot(
        root, "Model", {}, who, [receiver](std::string_view event) { (*receiver)->receive(event); }, seat);
    Object& model = *driver.figure.root;
    *receiver = model.add<AnimatorEvents>();
    character.ItemsInHand = addItemsInHand(driver.figure);
    character.animator = driver.animator;
    auto& legs = model.add<AnimatorMovement>();
    model.add<IKController>();
    auto& steps = model.add<FootStepController>();
    steps.animator = driver.animator;
    AudioSource& sound = model.add<AudioSource>();
    sound.spatialBlend = 1;
    sound.minDistance = 2;
    for (const SoundEffect step :
         {SoundEffect::Footstep1, SoundEffect::Footstep2, SoundEffect::Footstep3, SoundEffect::Footstep4}) {
        steps.dirtSounds.push_back(sounds::effect(scene.game().assets(), step));
    }

    addRagdoll(driver.figure.bones, {.layer = Layer::Ragdoll});
    for (RigidBody* bone : model.getAllBelow<RigidBody>()) {
        ragdoll.bodyPartsAlive.push_back(bone->object().add<BodyPartAlive>());
    }
    // The body turns as it falls, so the camera's height over it is in the orbit's offsets, which stay level.
    auto& fallen = driver.figure.bones[Bone::Hips]->addChild("Dead Camera Center").add<CameraOrbitCenterInfo>();
    fallen.closeOffset = kZero;
    fallen.normalOffset = {0, kDeadViewHeight, -3.2f};
    ragdoll.deadCameraOrbitCenter = fallen;

    Object& view = scene.add("OnFootCamera");
    view.add<Camera>();
    view.add<AudioListener>();
    auto& camera = view.add<CameraController>();
    camera.currentOrbitCenter = marker;
    // The stick turns the view at a walker's pace; a finger dragged on the view turns it faster.
    camera.horizontalAimingSpeed = 110;
    character.cameraController = camera;

    addOnFootControls(canvas, character, input, legs);
    addOnFootMenus(canvas, character);
    return {character, camera, ragdoll, driver};
}

}  // namespace kb
