#pragma once

#include <functional>

#include "engine/input/touch.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace kb {

/// A ring of colour swatches. A tap on one announces its colour to the vehicles, which it knows nothing of.
class ColorWheel : public Component {
public:
    /// Each is named by the index of its colour in `colors`.
    List<Ref<Object>> colorTfs;
    List<Color> colors;
    Ref<Object> rootTransform;  ///< Shown and hidden as a whole.
    bool isOpened = false;      ///< It has been shown.

    /// A swatch whose name is no index of `colors` does nothing.
    void OnClickChild(Object& swatch, const Touch& eventData);
    void ClickBodyEvent(bool click);
    void ShowColorWheel(bool show);

private:
    void onStart() override;
    void onDestroy() override;
};

/// A button that opens and closes a palette, and closes it when it is itself disabled.
class ColorBtn : public Component {
public:
    int Nchk = 0;  ///< 1 while the palette is open.
    Sprite keyoff, keyon;
    Ref<Image> keyobject;  ///< Shows `keyon` while the palette is open, else `keyoff`.
    Ref<Object> ColorPal;

    void ColorChk();

private:
    void onDisable() override;
    void show();
};

/// Scales a palette's swatches in and out.
class ColorWheelAnim : public Component {
public:
    static void SetBeginState(const List<Ref<Object>>& swatches);
    static void PlayForward(const List<Ref<Object>>& swatches);
    /// `done` runs once the last swatch has gone.
    static void PlayBackward(const List<Ref<Object>>& swatches, const std::function<void()>& done);
};

}  // namespace kb
