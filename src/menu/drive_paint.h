#pragma once

#include "engine/audio/audio_source.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace kb {

/// The colour buttons of a driving scene.
class DemoManagerJuhang : public Component {
public:
    Ref<Object> body;     ///< Of the vehicle being driven: where the paths of its painted parts start.
    Ref<Object> MainCar;  ///< Has the child "PaintPos". For the motorbike, the bike's own object.
    Color factoryPaint;
    Ref<AudioSource> ColorSound;

    /// Vehicle 10 only stores the colour number, and shows it from the next scene on.
    void changeColor(int no);
};

}  // namespace kb
