#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace kb {

/// The interface as it stands at one moment, flattened from back to front. It must not be kept across a callback.
class UiStack {
public:
    /// A graphic or a control, with what it inherits from above.
    struct Layer {
        UiRect* rect = nullptr;
        Graphic* graphic = nullptr;  ///< Null in the layer of a control itself.
        Control* control = nullptr;  ///< The nearest on its object or above it.
        Rect clip;
        Color tint;
        float glow = 0;
        bool blocksFingers = true;  ///< False if a group lets them through.
    };

    /// `canvases` in the order they were made.
    UiStack(std::vector<Canvas*> canvases, Vec2 screenSize);

    const std::vector<Layer>& layers() const { return layers_; }
    /// The topmost that stops a finger at that pixel; null if the finger reaches the world.
    const Layer* layerAt(Vec2 pixel) const;
    /// The control that a finger at that pixel would press; null if there is none, or if that one is not usable.
    Control* controlAt(Vec2 pixel) const;

private:
    void addTree(const Object& object, Layer inherited, bool interactable);

    std::vector<Layer> layers_;
};

/// Enabled, shown, and not locked by a group. Something else may still cover it.
bool isUsable(const Control& control);

}  // namespace kb
