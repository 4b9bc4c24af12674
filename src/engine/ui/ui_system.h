#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/atlas.h"
#include "engine/ui/fingers.h"
#include "engine/ui/ui_stack.h"

namespace kb {

class KeyFinger;

/// Runs a scene's canvases. It walks them only to draw or to place a finger, so an idle frame costs next to nothing.
class UiSystem : public SceneSystem {
public:
    explicit UiSystem(Scene& scene);

    void add(Canvas& canvas) { canvases_.emplace_back(canvas); }
    void add(KeyFinger& finger);

    /// Brings every canvas up to the screen's size.
    void followScreen();
    UiStack stack();
    /// Whether the interface keeps a finger at that pixel from the world.
    bool covers(Vec2 pixel) { return stack().layerAt(pixel) != nullptr; }

    void handleInput() override;
    void drawOverlay(Overlay& overlay) override;

private:
    void moveKeyFingers();

    Game& game_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<KeyFinger>> keyFingers_;
    Fingers fingers_;
    Atlas atlas_;
    int pagesInUse_ = 0;  ///< How many the atlas needed for one drawing, when it was last fresh.
};

}  // namespace kb
