/*
 * Prepares signals for the judges that read them. BindingSignal copies the shown phase at each
 * step, but holds the go phase for a car too close to stop, and switches the stop line to match.
 * GreenRepeater writes its phase into a texture offset, with amber replaced by green.
 */
#include "judging/road/signal_repeaters.h"

#include "engine/physics/collider.h"

namespace kb {
namespace {

constexpr float kReactionTime = 1.2f;  // seconds
constexpr float kBraking = 3;          // m/s²
constexpr float kAmberTime = 4;        // seconds
constexpr float kLineDepth = 4;        // metres behind the line in which its judges lie

}  // namespace

float BindingSignal::stoppingDistance(float speed) {
    // At 10 m/s this gives 1 + 12 + 16.7, about 29.7 m.
    return 1 + speed * kReactionTime + square(speed) / (2 * kBraking);
}

void BindingSignal::onStep() {
    bool committed = false;
    if (vPos == go_ && shown->vPos != go_ && car->currentSpeed > 0) {
        const std::optional<float> toGo = distanceToGo();
        // Once committed, the car stays so even if it slows down and could stop after all.
        const bool tooClose = sinceChange_ > 0 || toGo < stoppingDistance(car->rb->speed());
        // On the line permission lasts without limit; before it, only for kAmberTime. The test of
        // toGo matters, as an empty optional compares less than any distance.
        committed = toGo && (*toGo == 0 || (tooClose && sinceChange_ < kAmberTime));
    }
    sinceChange_ = committed ? sinceChange_ + frameTime() : 0;
    if (!committed) vPos = shown->vPos;
    if (stopLine) stopLine->setActive(vPos != go_);
}

std::optional<float> BindingSignal::distanceToGo() const {
    const BoxCollider& body = *car->object().get<BoxCollider>();
    const Vec3 bumper = car->object().pointToWorld(body.center() + kForward * (body.size().z / 2));
    const Vec3 seen = object().pointToLocal(bumper);
    if (seen.z > body.size().z + kLineDepth) return std::nullopt;
    // With a 6 m line, a bumper 7 m to the side and 3 m short is 4 m and 3 m off, so 5 m away.
    // Past the line only the sideways part is left.
    return std::hypot(std::max(std::abs(seen.x) - width_ / 2, 0.0f), std::min(seen.z, 0.0f));
}

void GreenRepeater::onFrame() {
    const float phase = shown->vPos == GeneralPhase::kRedYellow ? GeneralPhase::kGreen : shown->vPos;
    lamp->ownMaterial().setTextureOffset("_MainTex", {0, phase});
}

}  // namespace kb
