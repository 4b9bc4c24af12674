/*
 * Scrolls a row of stage cards and closes it when the open card in the middle is pressed. Each
 * frame finds the nearest card, eases the row towards it unless a finger or a chosen scroll is in
 * charge, and resizes the cards. Both kinds of scrolling move the panel through LerpToBttn(), and
 * buttclickchk keeps them from pulling at once. They rely on the spacing that onStart() measures.
 */
#include "menu/stage_carousel.h"

#include "common/settings.h"
#include "engine/game.h"

namespace kb {
namespace {

// A second.
constexpr float kSnapRate = 20;
// A chosen scroll lasts about two thirds of a second, as its share runs from 0 to 1 at this rate.
constexpr float kScrollRate = 1.5f;
constexpr float kGrowthRate = 5;

constexpr float kEnlarged = 1.3f;
constexpr float kClosingTime = 1;  // seconds

}  // namespace

bool ScrollRectSnap_CS::isOpen(int stage) const {
    // A negative stored value counts as 0, so stage 0 is always open. A stored 2 opens stages 0, 1
    // and 2.
    return std::max(game().store().get(keys::kCourseStage), 0) >= stage;
}

void ScrollRectSnap_CS::onStart() {
    int highest = 0;
    for (int stage = 0; stage < Lock.count() && isOpen(stage); ++stage) {
        Lock[stage]->setActive(false);
        highest = stage;
    }
    // The spacing of the first two cards stands for the whole row, so there must be at least two,
    // and all evenly spaced.
    bttnDistance = std::abs(bttn[1]->anchoredPosition().x - bttn[0]->anchoredPosition().x);
    if (highest != 0) scrollTo(highest);
}

void ScrollRectSnap_CS::onFrame() {
    const auto offCentre = [this](int stage) {
        return std::abs(center->object().position().x - bttn[stage]->object().position().x);
    };
    minButtonNum = 0;
    for (int stage = 1; stage < bttn.count(); ++stage) {
        // On a tie the later stage wins, because the comparison includes equality.
        if (offCentre(stage) <= offCentre(minButtonNum)) minButtonNum = stage;
    }
    if (!dragging && !buttclickchk) LerpToBttn(minButtonNum, frameTime() * kSnapRate);

    for (int stage = 0; stage < bttn.count(); ++stage) {
        Object& card = bttn[stage]->object();
        // The step is 1.5 a second, so growing from 1 to 1.3 takes 0.2 seconds.
        const float scale = moveTowards(card.localScale().x, stage == minButtonNum ? kEnlarged : 1,
                                        frameTime() * kGrowthRate * (kEnlarged - 1));
        card.setLocalScale({scale, scale, 1});
    }
}

void ScrollRectSnap_CS::buttonclick(int butnum) {
    scrollTo(butnum);
    // close() plays the button sound itself, so returning here keeps it from playing twice. A
    // locked or off-centre card is only scrolled to.
    if (isOpen(butnum) && butnum == minButtonNum) return close();
    ButtonSound->play();
}

void ScrollRectSnap_CS::close() {
    ButtonSound->play();
    FadeInEnd->setActive(true);
    FadeOut->setActive(false);
    callAfter("ScrollOff", kClosingTime, &ScrollRectSnap_CS::ScrollOff);
}

void ScrollRectSnap_CS::ScrollOff() {
    FadeInEnd->setActive(false);
    FullScroll->setActive(false);
    FadeOut->setActive(true);
}

void ScrollRectSnap_CS::scrollTo(int stage) {
    // While this is set, onFrame() does not snap to the nearest card, which would pull against the
    // routine.
    buttclickchk = true;
    stopRoutines("LerpToBttn2");  // or two would pull different ways
    startRoutine(LerpToBttn2(stage), "LerpToBttn2");
}

void ScrollRectSnap_CS::LerpToBttn(int stage, float share) {
    const Vec2 place = panel->anchoredPosition();
    // Stage 0 sits at x = 0 and later ones move the row left: with a spacing of 300, stage 2 is at
    // -600.
    panel->setAnchoredPosition({lerp(place.x, -bttnDistance * static_cast<float>(stage), share), place.y});
}

Routine ScrollRectSnap_CS::LerpToBttn2(int butnum) {
    // The share applies to the distance still left, so the row eases in. The loop may end just
    // short of a share of 1; the snapping in onFrame() then covers what remains.
    for (float t = 0; t <= 1; t += frameTime() * kScrollRate) {
        LerpToBttn(butnum, t);
        co_yield kNextFrame;
    }
    buttclickchk = false;
}

}  // namespace kb
