/*
 * Builds the course test's scene in steps: first the ground, signs and surroundings, then the car
 * with its hub, and last what watches and guides the drive. The marker object ties the later parts
 * together, since the examiner, the judges and the stage sections hang below it and reach the hub
 * through it. The size of the parking bay is settled once at the start and shared by the parts
 * that draw it and the part that judges it.
 */
#include "content/course/course.h"

#include "common/settings.h"
#include "content/course/builders.h"
#include "content/hud/drive.h"
#include "content/scenery/signs.h"
#include "content/sounds/effects.h"
#include "drivescene/course/examiner.h"
#include "engine/audio/voice.h"
#include "engine/game.h"
#include "engine/platform/locale.h"
#include "judging/course/zones.h"

namespace kb {
namespace course {
namespace {

void addExaminer(SceneGinung& marker) {
    GearSwich& hub = *marker.imt3;
    Object& object = marker.object().addChild("Examiner");
    auto& examiner = object.add<CourseExaminer>();
    examiner.hub = hub;
    examiner.imt5 = marker;
    hub.Tok = sounds::addSource(object, SoundEffect::Acknowledge);

    // The pairs hold references to the fields themselves, so filling in a source below sets it in
    // the hub or the examiner.
    const std::pair<Ref<AudioSource>&, std::string> prompts[] = {
        {hub.safebeltAudio, "belt"},     {examiner.engin10sec, "engine"},
        {hub.geartest, "lever"},         {hub.geartest1jong, "stick"},
        {hub.junjolight, "lights"},      {examiner.sanglight, "highBeam"},
        {examiner.halight, "lowBeam"},   {examiner.arrowlightleft, "left"},
        {examiner.arrowlight, "right"},  {examiner.arrowlightoff, "signalOff"},
        {examiner.wiperson, "wipersOn"}, {examiner.wipersoff, "wipersOff"},
        {hub.start1, "driving"},         {examiner.start2, "moveOff"},
        {examiner.dolbal, "emergency"},  {examiner.dolbalend, "emergencyOver"},
    };
    // The test advances on the clips' lengths, so a language without a voice borrows one.
    const Locale& locale = hub.game().locale();
    const std::span<const Voice> own = voicesFor(locale.language());
    // The first voice of the language is taken, so English must have at least one to lend.
    const Voice& voice = (own.empty() ? voicesFor("English") : own).front();
    for (const auto& [source, key] : prompts) {
        // A source that is already set is kept and just given its clip.
        if (!source) source = object.add<AudioSource>();
        source->clip = spokenClip(locale.text("course.prompt." + key), voice);
    }
}

Object& addPosts(Object& parent) {
    Scenery posts(parent.addChild("pols"));
    // One every 3 m along the middle of the western road, from just north of its junction up to
    // the finish line.
    for (float z = kJunction + 1; z < kFinish; z += 3) {
        const Site site = posts.at(plan(kWest, z));
        site.draw(Skin::Fixture, rgb(0xF2661F)).cylinder(kZero, kUp * 0.55f, 0.05f, 5);
        site.draw(Skin::Fixture).cylinder(kUp * 0.55f, kUp * 0.72f, 0.05f, 5);
    }
    posts.finish();
    return posts.object();
}

Object& addEndMarker(Object& parent, GearSwich& hub, CourseStage::Number number) {
    Object& marker = parent.addChild("endchro").setActive(false);
    // The full course ends at the finish line, which is always there.
    if (number == CourseStage::FullCourse) return marker;
    const Pose end = stage(number).end;
    // The arch and its trigger both go under the marker, which starts inactive, so switching that
    // one object shows or hides them together.
    Scenery gate(marker);
    addGate(gate.at(end), "구간 종료  GOAL", kSignGreen);
    gate.finish();
    addZone(marker, end, {kLaneWidth / 2, 0.4f}).add<End_Charo>().imt3 = hub;
    return marker;
}

CourseSections& addSections(SceneGinung& marker) {
    GearSwich& hub = *marker.imt3;
    Object& object = marker.object().addChild("Sections");
    auto& sections = object.add<CourseSections>();
    sections.hub = hub;
    sections.pols = addPosts(object);
    // Taken from the car as addDrive() has placed it. The stage poses lie on the ground, so
    // without this height the car would be set down too low.
    const Vec3 rideHeight = kUp * hub.MainCar->position().y;
    for (int index = CourseStage::MovingOff; index < CourseStage::Count; ++index) {
        const auto number = static_cast<CourseStage::Number>(index);
        CourseSections::Section& section = sections.sections[index];
        section.endchro = addEndMarker(object, hub, number);
        const Pose start = stage(number).start;
        // This stage has an end marker, but its place stays unset.
        if (number == CourseStage::MovingOff) continue;
        section.place = object.addChild("Position", start.position + rideHeight, start.rotation);
    }
    return sections;
}

}  // namespace
}  // namespace course

SceneBuild buildCourse(Scene& scene) {
    using namespace course;
    // Depends on the stored car, as a bus needs a larger bay. Roads, signs and judges must get the
    // same one, or the kerbs and lines would not match the zones.
    const Bay bay = bayFor(storedCar(scene.game().store()));
    Scenery scenery(scene.add("Scenery"));
    addRoads(scenery, bay);
    addSigns(scenery, bay);
    // In the order of the stop lines, which addJudges() relies on to pair each light with its
    // line.
    const Lights lights = addLights(scenery);
    co_yield 0.3f;
    addSurroundings(scenery);
    scenery.finish();
    co_yield 0.6f;

    GearSwich& hub =
        addDrive(scene, {.start = stage(CourseStage::Controls).start, .test = TestKind::Course, .keyready = false});
    auto& marker = scene.add("SceneGinung").add<SceneGinung>();
    // Must be set before the calls below, which reach the hub through the marker.
    marker.imt3 = hub;
    addExaminer(marker);
    addJudges(marker, bay, lights);
    addMinimap(hub);
    addStagePicker(addSections(marker));
}

}  // namespace kb
