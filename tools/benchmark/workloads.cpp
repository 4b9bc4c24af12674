#include "benchmark/workloads.h"

#include "engine/input/input.h"
#include "harness/test_scenes.h"

namespace kb {
namespace {

void nothing(Playtest& /*play*/) {}

void idle(Playtest& play, float seconds) {
    play.wait(seconds);
}

void holdAccelerator(Playtest& play) {
    play.game.input().keyDown(Key::Up);
}

}  // namespace

const std::vector<Workload>& workloads() {
    static const std::vector<Workload> kAll{
        {kProvingGround, nothing, holdAccelerator, idle},
    };
    return kAll;
}

}  // namespace kb
