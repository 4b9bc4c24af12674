#pragma once

#include <string>

#include "engine/scene/object.h"

namespace kb {

class Character;

/// What the weapon side of the character keeps: nothing here arms it, so its indicator stays hidden.
class SkillFirearmsVariables : public Component {
public:
    int magazinesCount = 0;
    int magazinesMax = 0;
    std::string currentFirearmIndicator;  ///< Shown by the weapon indicator.
};

/// The weapon controller of the character, as an interface: the character and its keys call it, and every operation
/// answers as an unarmed driver would, doing nothing.
class Skill : public Component {
public:
    Ref<Character> character;
    Ref<SkillFirearmsVariables> skillFirearmsVariables;

    virtual void SetShootTrigger(bool /*on*/) {}
    virtual bool GetShootTrigger() const { return false; }
    virtual bool GetIsAim() const { return false; }
    virtual void SetIsAim(bool /*aim*/) {}
    virtual bool GetIsArmed() const { return false; }
    virtual void SetIsShootHold(bool /*hold*/) {}
    virtual bool GetIsReloadWeapon() const { return false; }
    virtual void NextFireMode() {}
    virtual void ReloadClipOut() {}
    virtual void ReloadClipIn() {}
    virtual void ReloadBreechMechanism() {}
    virtual void PlayMeleeSound() {}
    virtual void PickUpFirearm(Object& /*firearm*/) {}
    virtual void DropItemInHands() {}
    virtual int GetMagazinesCount(int /*weapon*/) const { return 0; }
    virtual bool MagazinePickUpCheck() const { return false; }
    virtual void ReloadWeapon() {}
    virtual void ReloadFinish() {}
    virtual void EngageArmPose() {}
    virtual void WeaponSlot(int /*slot*/) {}
    virtual void Disarm() {}
    virtual void StartGoToInteraction() {}
    virtual bool CheckIfCanStartGoToInteraction() const { return true; }
    virtual void TakeNext() {}
    virtual void ReloadClipDraw() {}
    virtual void UnholsterWeapon(int /*weapon*/) {}
    virtual void HolsterWeapon(int /*weapon*/) {}
    virtual Object* GetRightHandAim() const { return nullptr; }
    virtual Object* GetLeftHandAim() const { return nullptr; }
    virtual void AddMagazine(const std::string& /*weapon*/) {}
    virtual int GetWeaponIndex() const { return 0; }
    virtual int FindWeaponIndex(const std::string& /*weapon*/) const { return 0; }
    virtual void SetCharacterToFirearm(Object& /*firearm*/, int /*weapon*/) {}
    virtual Object* GetCurrentFirearmLeftHandArmed() const { return nullptr; }
    virtual bool GetIsShootHold() const { return false; }
    virtual void Shoot() {}
};

}  // namespace kb
