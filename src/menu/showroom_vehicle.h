#pragma once

#include <functional>

#include "engine/math/color.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace kb {

/// One of the vehicles on the turntable. Its model is built, in its stored paint, only when it is first needed: all 21
/// would take a good part of the time that the game has to start.
class ShowroomVehicle : public Component {
public:
    struct Model {
        Ref<Object> body;  ///< Where the paths of the painted parts start; it has the child "PaintPos".
        Color factoryPaint;
    };

    /// The component that sweeps a new colour over it, if it has one. It is enabled only while the vehicle is on show.
    Ref<Component> paintWave;
    Event<Object&> onBuilt;  ///< With the body.

    /// `build` adds the model under the object that it is given.
    ShowroomVehicle(int car, std::function<Model(Object&)> build) : car_(car), build_(std::move(build)) {}

    const Model& model();

private:
    void onCreate() override { model(); }

    int car_;
    std::function<Model(Object&)> build_;
    Model model_;
};

}  // namespace kb
