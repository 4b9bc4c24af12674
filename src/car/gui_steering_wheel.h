#pragma once

#include "engine/input/touch.h"
#include "engine/render/texture.h"
#include "engine/ui/immediate.h"

namespace kb {

/// A touch steering wheel of the immediate-mode interface: a picture near the bottom of the screen that a finger turns
/// and that springs back to the middle once let go. Nothing reads its angle; the car is steered by SteeringWheel.
class DireksiyonAndroid : public GuiComponent {
public:
    float maksimumDonusAcisi = 500;     ///< The largest angle either way, in degrees.
    float direksiyonEbat = 256;         ///< The side of the square wheel, in pixels.
    Vec2 deltaPivot{0, 0};              ///< From the middle of the wheel to the point it turns about, in pixels.
    float direksiyonDuzelmeHizi = 200;  ///< Degrees a second back to the middle once let go.
    TexturePtr direksiyonTexture;

    /// Degrees; negative when turned clockwise.
    float EgimiAl() const { return direksiyonEgim; }

private:
    static constexpr float kDeadZone = 20;  // pixels round the middle within which a finger does not turn it

    void onStart() override;
    void onFrame() override;
    void onGui(Gui& gui) override;
    void follow(const Touch& finger);
    void tryToTake();
    /// Degrees clockwise from straight up, -180..180, of the way from the middle to the pixel.
    float direction(Vec2 pixel) const;

    float direksiyonEgim = 0;
    bool direksiyonTutuluyor = false;  ///< A finger holds the wheel.
    Rect direksiyonKonum;              ///< The wheel in GUI coordinates.
    Vec2 direksiyonMerkez{0, 0};       ///< Its middle in pixels from the bottom left.
    float direksiyonEskiEgim = 0;      ///< The finger's direction in the last frame.
    int parmakId = -1;                 ///< The finger that holds the wheel.
};

}  // namespace kb
