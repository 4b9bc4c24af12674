#pragma once

// The parts that buildCourse() puts together.

#include "content/course/layout.h"
#include "content/scenery/scenery.h"
#include "drivescene/course/sections.h"
#include "engine/render/mesh_renderer.h"
#include "judging/course/line_judge.h"

namespace kb::course {

// roads.cpp
/// With a gate, the course stands in a wider world, and is entered by it.
void addRoads(Scenery& scenery, const Bay& bay, std::optional<Gate> gate = {});

// signs.cpp
using Lights = std::array<Ref<MeshRenderer>, 2>;  ///< In the order of stopLines().
void addSigns(Scenery& scenery, const Bay& bay);
Lights addLights(Scenery& scenery);
/// An arch over the lane, with those words on it.
void addGate(const Site& lane, std::string_view words, Color color);

// surroundings.cpp
void addSurroundings(Scenery& scenery, std::optional<Gate> gate = {});

// judges.cpp
void addJudges(SceneGinung& marker, const Bay& bay, const Lights& lights);
/// A trigger for the car's body; `size` is width and length.
Object& addZone(Object& parent, const Pose& middle, Vec2 size);

// maps.cpp
void addMinimap(GearSwich& hub);
/// The course from above, with the stage's stretch picked out.
TexturePtr stagePicture(CourseStage::Number number);

// stage_picker.cpp
void addStagePicker(CourseSections& sections);

}  // namespace kb::course
