#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/event.h"

namespace kb {

class GearSwich;
class Ovra_HovercraftController;

/// Something on a vehicle that a button switches between two states.
class SwitchedPart : public Component {
public:
    int DoorChk = 0;     ///< The state, 0 or 1.
    Event<> onSwitched;  ///< For the button's picture.

    virtual void press() = 0;
};

/// Doors, windows, a lid or a spoiler. While it moves it ignores its button.
class MovingPart : public SwitchedPart {
public:
    struct Motion {
        Ref<Animator> anim;
        std::string_view toOne;
        std::string_view toZero;  ///< If empty, `toOne` is run backwards.
    };

    std::vector<Motion> motions;
    float lockout = 2;  ///< seconds

    void press() override;

protected:
    /// Starts the move to the state that `DoorChk` has just taken.
    virtual void setOff();
    /// When the lockout is over.
    virtual void arrive();

private:
    void DoorTime();

    bool DoorTimeChk = true;  ///< Ready for the next press.
};

/// Winds the windows down as it opens, and up again when it is nearly shut.
class FoldingRoof : public MovingPart {
public:
    Ref<MovingPart> imt;  ///< The windows.

private:
    static constexpr float kWindowLead = 2;  // seconds before the lockout ends

    void setOff() override;
    void WindowClose() { imt->press(); }
};

/// A wing that also sets how hard the hover kit pushes: hard while it stands up, gently once it is down again.
class HoverSpoiler : public MovingPart {
public:
    Ref<Ovra_HovercraftController> Hv;
    int HvChk = 0;  ///< Not 0 where there is no hover kit to set.

private:
    void setOff() override;
};

/// Takes the bodywork away to show the engine.
class MclarenBody : public MovingPart {
public:
    Ref<Object> engineobj;
    Ref<MeshRenderer> M1;

private:
    void setOff() override;
    void enginview();
};

/// A lid whose lining is drawn only while it can be seen.
class SianTrunk : public MovingPart {
public:
    Ref<Object> TrunkIn, TrunkOutIn;

private:
    void setOff() override;
    void arrive() override;
};

/// A roof that sinks into the body and comes up again as an open deck, and back.
class SianOpen : public MovingPart {
public:
    Ref<Animator> Mcanim1;  ///< On the roof.
    Ref<Animator> Mcanim2;  ///< On the deck.
    Ref<MovingPart> imtS;   ///< The windows.
    Ref<GearSwich> imt2;    ///< In a drive: whose seated driver keeps out of the roof's way while it moves.

private:
    void onStart() override;
    void setOff() override;
    void arrive() override;
    /// Back in the seat, unless the driver has got out meanwhile.
    void DoorTime2() { Person->setActive(!OutPerson->activeSelf()); }

    Ref<Object> Person;     ///< The driver in the seat; unset on the turntable.
    Ref<Object> OutPerson;  ///< The driver on foot.
};

/// Shows one object in place of another, or of nothing, at once: the racer's open deck, and its light bar.
class SwappedPart : public SwitchedPart {
public:
    Ref<Object> Openobject1;  ///< Shown in state 1.
    Ref<Object> Openobject2;  ///< Shown in state 0, if there is one.

    void press() override;
};

}  // namespace kb
