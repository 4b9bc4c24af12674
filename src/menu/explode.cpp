#include "menu/explode.h"

#include "common/event_center.h"
#include "engine/animation/tween.h"
#include "engine/game.h"
#include "menu/showroom_services.h"

namespace kb {

// Its start, and so its subscription, waits until it is enabled, which it is only while the vehicle is on show.
void Explode::onCreate() {
    setEnabled(Thisone->activeInScene());
}

void Explode::onStart() {
    cacheTransform = object();
    for (int i = 0; i < childCount; ++i) originalSclaes.push_back(children[i]->localScale());
    UIEvent::ExplodeEvent.add(*this, &Explode::StartExplode);
    subscribed_ = true;
}

void Explode::onDestroy() {
    if (subscribed_) UIEvent::ExplodeEvent.remove(*this, &Explode::StartExplode);
}

void Explode::StartExplode(bool /*on*/) {
    // Every vehicle that has been on show hears the button, but only the one on show now answers it.
    if (!Thisone->activeInScene()) return;
    ChangeSound->play();
    if (DoorTimeChk != 1 || (onoffchk != 0 && onoffchk != 1)) return;
    const bool apart = onoffchk == 0;
    onoffchk = apart ? 1 : 0;
    DoorTimeChk = 0;
    apart ? Disassamble() : Assamble();
    showHidden(!apart);
    callAfter("DoorTime", kLockout, &Explode::DoorTime);
}

void Explode::Disassamble() {
    Underneath->setActive(true);
    Random& random = game().random();
    for (int i = 0; i < childCount; ++i) {
        tweenLocalScale(*children[i], kZero, kShrinkTime).after(kDelay + random.range(0, kScatter));
    }
}

void Explode::Assamble() {
    Random& random = game().random();
    for (int i = 0; i < childCount; ++i) {
        tweenLocalScale(*children[i], originalSclaes[i], kShrinkTime).after(random.range(0, kScatter));
    }
}

// By then the panels are back, and cover what lies under them again.
void Explode::DoorTime() {
    DoorTimeChk = 1;
    if (onoffchk == 0) Underneath->setActive(false);
}

void Explode::showHidden(bool shown) {
    for (const Ref<Object>& part : {Interior, Crash1, Crash2, Crash3}) part->setActive(shown);
}

// A vehicle that leaves the turntable apart, or on its way, would come back so.
void Explode::onDisable() {
    if (!object().activeInScene() && !originalSclaes.empty()) settle();
}

void Explode::settle() {
    for (int i = 0; i < childCount; ++i) {
        killTweens(*children[i]);
        children[i]->setLocalScale(originalSclaes[i]);
    }
    showHidden(true);
    Underneath->setActive(false);
    onoffchk = 0;
    DoorTimeChk = 1;
    cancelTimedCall("DoorTime");
}

void UIExplode::ClickButton() {
    const bool show = !isOpened;
    UIEvent::RaiseExplode(show);
    BillBoardEvent::RaiseShowBillBoard(show);
    isOpened = show;
    MouseLock::Instance->Lock(0.8f);
    SoundManager::Instance->PlayExplode();
}

void UIExplode::Open() {
    UIEvent::RaiseExplode(true);
    BillBoardEvent::RaiseShowBillBoard(true);
}

void UIExplode::Close() {
    UIEvent::RaiseExplode(false);
    BillBoardEvent::RaiseShowBillBoard(false);
}

void UIExplode::Settle() {
    if (!isOpened) return;
    BillBoardEvent::RaiseShowBillBoard(false);
    isOpened = false;
}

// Leaving the showroom view puts the vehicle together again, as the title view shows it. A scene that ends takes
// everything with it, and is left alone.
void UIExplode::onDisable() {
    if (!isOpened || object().activeInScene()) return;
    Close();
    isOpened = false;
}

}  // namespace kb
