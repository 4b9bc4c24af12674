#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"

namespace kb {

/// A skid-mark mesh of the old kind, which nothing feeds: it draws nothing. When it starts it stands at the origin, and
/// a little after it is enabled it makes room for its marks and gives its renderer an empty mesh if that has none.
class Skidmarks_Ori : public Component {
public:
    /// One mark of a strip.
    struct markSection {
        Vec3 pos = kZero;
        Vec3 normal = kZero;
        Vec4 tangent{0, 0, 0, 0};
        Vec3 posl = kZero;
        Vec3 posr = kZero;
        float intensity = 0;
        int lastIndex = 0;
    };

    int maxMarks = 1024;
    float markWidth = 0.275f;    ///< m
    float groundOffset = 0.02f;  ///< m
    float minDistance = 0.1f;    ///< m
    Ref<WheelCollider> wheel;
    List<Ref<WheelCollider>> wheels;
    int indexShift = 0;
    int numMarks = 0;
    bool updated = false;
    bool skidmake = false;

    const List<markSection>& marks() const { return skidmarks_; }

private:
    static constexpr float kSettleTime = 2.1f;  // seconds

    void onStart() override { object().setPosition(kZero); }
    void onEnable() override { callAfter("FindWheelCollider", kSettleTime, &Skidmarks_Ori::FindWheelCollider); }
    void FindWheelCollider();

    List<markSection> skidmarks_;
};

}  // namespace kb
