// The set round the car where a free drive starts: its bay marked out on the road, the word to start by, and a board
// at the kerb.

#include "content/regions/regions.h"
#include "content/roads/markings.h"
#include "content/scenery/signs.h"

namespace kb::regions {

void buildLoadingSet(Object& top) {
    constexpr Vec2 kBay{2.9f, 6.2f};  // around a car of any size, but the bus
    constexpr LineStyle kBayLine{.color = kYellowPaint, .width = 0.2f, .dash = 0.8f, .gap = 0.5f};
    Scenery scenery(top.addChild("Set"));
    const Site car = scenery.at(kZero);
    const float x = kBay.x / 2, z = kBay.y / 2;
    paintLine(car, {{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, 0, -z}}, kBayLine);
    paintWords(car.at({0, 0, z + 3.5f}), "출발", 2.4f, kYellowPaint);
    addSignboard(car.at({x + 2.6f, 0, 1}), "출발 지점  Start", {2.6f, 0.75f}, 1.5f, kSignGreen);
    scenery.finish();
}

}  // namespace kb::regions
