#include "menu/billboards.h"

#include <numeric>

#include "common/event_center.h"
#include "engine/animation/tween.h"
#include "engine/game.h"
#include "engine/ui/screen_map.h"
#include "engine/ui/ui_rect.h"
#include "menu/global.h"

namespace kb {
namespace {

constexpr std::string_view kPrefix = "Billboard_";
constexpr std::string_view kPartTerms = "showroom.part.";
constexpr int kMostLifts = 4;
constexpr float kGap = 6;  // units between tags

}  // namespace

void BillBoardEngine::onEnable() {
    BillBoardEvent::RaiseSetBillBoardTarget(billBoardTfs);
}

void BillBoardItem::findParts() {
    if (!cacheTransform) cacheTransform = object();
    if (!rearrangeTransform) rearrangeTransform = *object().children().front();
}

void BillBoardItem::onStart() {
    findParts();
    canvasGroup->alpha = 0;
    rearrangeTransform->setLocalPosition({0, locaPositonY, 0});
    object().setActive(false);
}

// A label may be told to hide before it has started, when another vehicle comes on show.
void BillBoardItem::TweenAnim(bool forward) {
    findParts();
    const float delay = game().random().range(0, delayRange);
    CanvasGroup& group = *canvasGroup;
    const auto alpha = [&group] { return group.alpha; };
    const auto setAlpha = [&group](float value) { group.alpha = value; };
    killTweens(object());
    killTweens(*rearrangeTransform);
    if (forward) {
        object().setActive(true);
        tweenFloat(object(), alpha, setAlpha, 1, duration).after(delay);
        tweenLocalCoordinate(*rearrangeTransform, 1, 0, duration).after(delay);
    } else {
        tweenFloat(object(), alpha, setAlpha, 0, duration).after(delay).onComplete([this] {
            object().setActive(false);
        });
        tweenLocalCoordinate(*rearrangeTransform, 1, locaPositonY, duration).after(delay);
    }
}

// The depth, z, has no use on a flat layer.
void BillBoardItem::SetPosition(float x, float y, float /*z*/) {
    cacheTransform->get<UiRect>()->setAnchoredPosition({x, y});
}

void BillBoardItem::Lift(float units) {
    stem->setSize({stem->size().x, stemLength + units});
    tag->setAnchoredPosition({0, stemLength + units});
}

void BillBoard::onCreate() {
    cacheTransform = object();
    BillBoardEvent::SetBillBoardTargetEvent.add(*this, &BillBoard::SetBillBoardTarget);
    BillBoardEvent::ShowBillBoardEvent.add(*this, &BillBoard::ShowBillBoard);
}

void BillBoard::onDestroy() {
    BillBoardEvent::SetBillBoardTargetEvent.remove(*this, &BillBoard::SetBillBoardTarget);
    BillBoardEvent::ShowBillBoardEvent.remove(*this, &BillBoard::ShowBillBoard);
}

std::string BillBoard::labelTerm(std::string_view partName) {
    std::string name(partName);
    for (auto at = name.find(kPrefix); at != std::string::npos; at = name.find(kPrefix, at))
        name.erase(at, kPrefix.size());
    return std::string(kPartTerms) + name;
}

// The labels of the vehicle that was on show before go with it.
void BillBoard::SetBillBoardTarget(std::span<const Ref<Object>> targets) {
    for (const Ref<BillBoardItem>& item : billBoardItems) item->object().destroy();
    billBoardItems.clear();
    lifts_.clear();
    targetTfs.assign(targets.begin(), targets.end());
    count_ = targetTfs.count();
    for (const Ref<Object>& target : targetTfs) {
        BillBoardItem& item = itemObject(object());
        item.uiText->setText(term(labelTerm(target->name)));
        item.object().setLocalScale(kOne);
        billBoardItems.push_back(item);
    }
}

void BillBoard::ShowBillBoard(bool show) {
    showBillBoard = show;
    lifts_.clear();
    for (const Ref<BillBoardItem>& item : billBoardItems) item->TweenAnim(show);
}

void BillBoard::onFrame() {
    if (showBillBoard) SetPosition();
}

// The layer fills a canvas whose units are not the screen's pixels, and whose scale follows the screen's width on a
// narrow screen and its height on a wide one: a pixel is 1 / scale units either way.
void BillBoard::SetPosition() {
    const Camera& camera = *Global::Instance->mainCamera;
    const float unitsPerPixel = 1 / Ref<Canvas>(object().tryGetAbove<Canvas>())->scale();
    std::vector<Vec2> points;
    for (int i = 0; i < count_; ++i) {
        const Vec3 point = camera.worldToScreen(targetTfs[i]->position());
        billBoardItems[i]->SetPosition(point.x * unitsPerPixel, point.y * unitsPerPixel, 0);
        points.emplace_back(point.x * unitsPerPixel, point.y * unitsPerPixel);
    }
    spread(points);
}

// From the lowest point up, each tag takes the lowest step at which it covers none already placed; the step that it
// had before goes first, so that tags do not jump to and fro as the vehicle turns.
void BillBoard::spread(std::span<const Vec2> points) {
    lifts_.resize(count_, 0);
    std::vector<int> order(count_);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](int i) { return points[i].y; });
    std::vector<Rect> placed;
    for (const int i : order) {
        BillBoardItem& item = *billBoardItems[i];
        const float step = item.tagSize.y + kGap;
        const auto tagAt = [&](int lift) {
            const Vec2 bottom = points[i] + Vec2(-item.tagSize.x / 2, item.stemLength + lift * step);
            return Rect{bottom, bottom + item.tagSize};
        };
        const auto fits = [&](int lift) {
            return std::ranges::none_of(placed, [&](const Rect& other) { return overlap(tagAt(lift), other); });
        };
        int lift = fits(lifts_[i]) ? lifts_[i] : 0;
        while (!fits(lift) && lift < kMostLifts) ++lift;
        lifts_[i] = lift;
        placed.push_back(tagAt(lift));
        item.Lift(lift * step);
    }
}

}  // namespace kb
