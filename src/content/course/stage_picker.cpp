// The choice of a stage, with which the course opens.

#include <fmt/format.h>

#include "common/scene_names.h"
#include "content/course/builders.h"
#include "content/hud/hud_kit.h"
#include "content/hud/hud_layout.h"
#include "engine/game.h"
#include "menu/stage_carousel.h"

namespace kb::course {
namespace {

// Builds the opening sheet: a row of stage cards that can be dragged, with buttons for beginning,
// stepping, leaving and taking the whole test. A choice of stage goes through one function, which
// tells the carousel and then the course sections the same number, whether it came from a card,
// the Begin button or an arrow. The hub must already hold its sound and fade objects, as they are
// passed on to the carousel here.
constexpr Vec2 kCardSize{250, 300};
constexpr float kCardPitch = 310;

Button& addCard(ScrollRectSnap_CS& carousel, CourseStage::Number number) {
    Shape face = theme::kPanel;
    face.fill = rgb(0x1C2533);
    // A card's place follows from its number alone: stage 2 sits 620 to the right of the content's
    // middle, with 60 free between neighbours.
    const Place place = centred(kCardSize, {kCardPitch * static_cast<float>(number), 0});
    Button& card = addButton(*carousel.panel, fmt::format("Stage{}", int{number}), place, {}, face);
    Image& picture = addImage(card, "Picture", at(kTopMiddle, {0, -12}, {226, 151}), stagePicture(number));
    if (number == CourseStage::Controls) {
        using enum hud::Pictogram;
        // This stage has no route to show, so its map is dimmed as a backdrop for six icons in two
        // rows of three. Index 4, for example, lands at (0, -32).
        picture.color = kWhite.shaded(0.45f);
        int index = 0;
        for (const hud::Pictogram which : {Belt, Key, LowBeam, Left, Right, Wipers}) {
            const Vec2 offset(68 * (index % 3 - 1), index < 3 ? 32 : -32);
            addIcon(picture, "Control", centred({60, 60}, offset), hud::pictogram(card, which, true));
            ++index;
        }
    }
    const std::string key = fmt::format("course.stage.{}", int{number});
    addText(card, "Name", row(168, 40, 8), term(key + ".name"), {.size = 22, .bold = true, .color = theme::kInk});
    addText(card, "Task", row(208, 80, 14), term(key + ".task"), {.size = 16, .color = theme::kFaintInk});

    Image& lock = addShape(card, "Lock", {}, {rgb(0x05080D, 0.62f), face.radius});
    addIcon(lock, "Icon", centred({72, 72}, {0, 62}), hud::pictogram(card, hud::Pictogram::Lock, true));
    // Both lists are filled once a card, so an index means the same stage in each only while the
    // cards are added in ascending order from 0.
    carousel.Lock.push_back(lock.object());
    carousel.bttn.push_back(card.rect());
    return card;
}

}  // namespace

void addStagePicker(CourseSections& sections) {
    GearSwich& hub = *sections.hub;
    Canvas& canvas = addCanvas(hub.scene(), "CanvasStages", hud::kFaultPanelOrder);
    Image& sheet = addBackdrop(canvas, "scrollp", rgb(0x0E1520));
    addText(sheet, "Title", row(28, 52), term("course.title"), theme::kTitle);
    addText(sheet, "Hint", row(80, 36), term("course.hint"), {.size = 20, .color = theme::kFaintInk});

    ScrollView& view = addScrollView(sheet, "Stages", {kMiddleLeft, kMiddleRight, kMiddle, {0, 6}, {0, 430}}, {1, 0});
    view.bounded = view.inertia = false;
    // The content has no size of its own and the cards hang off its middle, so moving it to x =
    // -310 n brings card n to the centre.
    view.content->setPlace(centred({0, 0}));

    auto& carousel = sheet.object().add<ScrollRectSnap_CS>();
    carousel.ButtonSound = hub.Button1;
    carousel.FullScroll = hub.scrollp = sheet.object();
    carousel.FadeOut = hub.FadeOutGO;
    // Must be set before the first addCard(), which uses the panel as the card's parent.
    carousel.panel = view.content;
    carousel.center = view.rect();
    view.onDragBegin.add(carousel, &ScrollRectSnap_CS::StartDrag);
    view.onDragEnd.add(carousel, &ScrollRectSnap_CS::EndDrag);

    // Holds references to the carousel component and the sections, and copies of it live on in the
    // buttons, so both must last as long as the sheet.
    const auto choose = [&carousel, &sections](int stage) {
        carousel.buttonclick(stage);
        sections.ButtoncheckFun(stage);
    };
    for (int stage = 0; stage < CourseStage::Count; ++stage) {
        addCard(carousel, static_cast<CourseStage::Number>(stage)).onClick.add(carousel, [=] { choose(stage); });
    }

    const auto bind = [&](Button& button, Key key, std::function<void()> action) {
        button.onClick.add(carousel, std::move(action));
        if (key != Key::None) button.object().add<KeyPress>(key);
    };
    const auto slot = [](float x, float width) { return at(kBottomMiddle, {x, 36}, {width, 72}); };
    // The carousel is named as a reference because a plain = would copy the component, and the
    // copy's centred card would not follow the scrolling.
    bind(addAccentButton(sheet, "Begin", slot(0, 260), term("course.begin")), Key::Return,
         [=, &carousel] { choose(carousel.centred()); });
    for (const int way : {-1, 1}) {
        const Sprite arrow = hud::pictogram(sheet, way < 0 ? hud::Pictogram::Left : hud::Pictogram::Right);
        bind(addIconButton(sheet, way < 0 ? "Previous" : "Next", slot(184.0f * way, 80), arrow, theme::kButton),
             way < 0 ? Key::Left : Key::Right, [=, &carousel] {
                 // At either end the step leads outside 0 to Count - 1 and the press does nothing;
                 // the row does not wrap round.
                 const int stage = carousel.centred() + way;
                 if (stage >= 0 && stage < CourseStage::Count) choose(stage);
             });
    }
    bind(addButton(sheet, "Showroom", slot(-440, 280), term("pause.home")), Key::Escape,
         [&hub] { hub.game().scenes().load(scenes::kShowroom); });
    // Skips choose(), since the whole course is not a card to click: the carousel is closed
    // directly and the sections get kWholeCourse in place of a stage.
    bind(addButton(sheet, "WholeTest", slot(440, 280), term("course.wholeTest")), Key::None, [&carousel, &sections] {
        carousel.close();
        sections.ButtoncheckFun(TestProgress::kWholeCourse);
    });

    // While the choice closes, this keeps a further press from changing it.
    carousel.FadeInEnd = hub.FadeInEnd;
    Control::of(*hub.FadeInEnd);
}

}  // namespace kb::course
