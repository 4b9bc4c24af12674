#pragma once

#include <optional>

#include "content/vehicles/kit/assembly.h"
#include "content/vehicles/kit/wheels.h"

namespace kb {

class Coachwork;

/// One vehicle's design: a shape, and a function that dresses it with glass, lamps, trim and moving parts.
struct VehicleDesign {
    Color paint;
    float originHeight = 0.7f;  ///< Of the vehicle's origin above the ground.
    Vec3 eye;                   ///< The driver's, above the ground.
    float cockpitEnd = -0.7f;   ///< z of the wall behind the last seats.
    Color upholstery = rgb(0x45474d);
    Shape shape;
    WheelStyle wheels;
    void (*dress)(Coachwork&) = nullptr;
    const char* mainPart = "Body00";
};

enum class Lamp { Head, Day, FrontSignal, RearSignal, Tail, Running, Reverse };

enum class DoorStyle { Conventional, RearHinged, Scissor, Butterfly };

Swing doorSwing(DoorStyle style);

struct DoorDesign {
    PartName panel;   ///< The first name in its path is the hinge.
    Outline outline;  ///< In View::Side, convex, reaching above the roof.
    DoorStyle style = DoorStyle::Conventional;
    PartName open;
    std::optional<PartName> shut;  ///< Without it, `open` runs both ways.
    int paintSlot = 0;
};

/// A vehicle on the workbench. Drawings and shapes describe its right half and are mirrored. Cut the glass and the
/// intakes first, then lay on lamps and trim, and cut out the moving parts last, so that they take all that with them.
class Coachwork {
public:
    Coachwork(const VehicleDesign& design, Detail detail);

    const VehicleDesign& design() const { return design_; }
    const Shape& shape() const { return design_.shape; }
    bool coarse() const { return detail_ == Detail::Coarse; }
    /// z of the dashboard's face.
    float dashboard() const;
    /// For fittings to note their places in, above the ground.
    VehicleLayout& layout() { return layout_; }

    Part& part(const PartName& name) { return assembly_.part(name); }
    Part& main() { return assembly_[0]; }
    Skin::Spot spot(const Drawing& point) const { return skin_.spot(point); }
    Part& partAt(const Skin::Spot& spot) { return assembly_[spot.part]; }

    // Cutting. These outlines must be convex.

    void recoat(const Drawing& outline, Coat coat);
    /// A recess with dark walls.
    void intake(const Drawing& outline, float depth = 0.05f, Coat back = coats::kGrille);
    /// The glass joins `pane`, unless a moving part has it already.
    void glaze(const Drawing& outline, const PartName& pane = "Glazing");
    /// A pane across the roof between two z of the roofline, over that share of its width.
    void roofWindow(float fromZ, float toZ, float share = 0.97f, const PartName& pane = "Glazing");
    void windscreen(float headerZ);

    // Laying on. A higher layer covers a lower.

    void apply(const Drawing& outline, Coat coat, int layer = 1);
    void line(const Drawing& line, Coat coat, float width, int layer = 2);
    void frame(const Drawing& outline, Coat coat, float width) { line(closed(outline), coat, width); }
    /// The gap between two panels.
    void seam(const Drawing& gap) { line(gap, coats::kSeam, 0.012f, 1); }
    /// A lens, and over it a hidden twin that the game shows while the lamp is lit.
    void lamp(Lamp kind, const Drawing& outline);
    void lampLine(Lamp kind, const Drawing& line, float width);
    /// A flat lens that faces backwards, where there is no skin to draw on.
    void lampAt(Lamp kind, Vec3 center, Vec2 size);
    /// A band round each wheel arch.
    void archTrim(Coat coat, float width);

    // Moving parts

    /// Gives all inside a convex outline that is still the main part's to another.
    Part& detach(const Drawing& outline, const PartName& name);
    /// The same for a lid, leaving a well of that depth under it.
    Part& lid(const Drawing& outline, const PartName& name, float depth);
    /// Returns the part that is the door's window.
    Part& doors(const DoorDesign& door);

    /// Dresses the shape as the design says and adds wheels and lining.
    VehiclePlan finish();

private:
    static Drawing closed(Drawing outline);
    /// Sinks copies of the faces by `offset`, with walls round them.
    void addRecess(std::vector<Face> faces, const Drawing& outline, Vec3 offset, Coat back);
    void addCoated(std::vector<Face> faces, Coat coat);
    void addLamp(Lamp kind, std::vector<Face> faces);
    void cutWheelArches();
    void openCockpit();
    void addLining();

    const VehicleDesign& design_;
    Detail detail_;
    Skin skin_;
    Assembly assembly_;
    VehicleLayout layout_;
};

}  // namespace kb
