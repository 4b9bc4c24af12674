/*
 * Drives buttons, sliders, toggles and scroll views with simulated fingers and mouse, and compares
 * the events they log or report with exact lists. Input is queued through the fixture and frames
 * are run for the controls to answer it. Several tests also compare what can be pressed with what
 * is drawn or listed as pressable.
 */
#include "ui_test.h"

#include "engine/ui/ui_system.h"

namespace kb {
namespace {

using ControlTest = UiTest;

TEST_F(ControlTest, EachFingerBelongsToTheControlItPressed) {
    button(canvas, "A", at(kBottomLeft, {0, 0}, {100, 100}));
    button(canvas, "B", at(kBottomLeft, {100, 0}, {100, 100}));
    input.fingerDown(1, {50, 50});
    input.fingerDown(2, {150, 50});
    // Finger 3 lands on A while finger 1 holds it, so neither its press nor its release may show
    // in the log.
    input.fingerDown(3, {60, 60});
    frames();
    input.fingerUp(3, {60, 60});
    frames();
    EXPECT_EQ(takeLog(), (Log{"A down", "B down"}));

    // Finger 1 lifts over B, which releases A without a click. Finger 2 has moved too, but 190 is
    // still within B's 100 to 200, so B is clicked.
    input.fingerUp(1, {150, 50});
    input.fingerUp(2, {190, 50});
    frames();
    EXPECT_EQ(takeLog(), (Log{"A up", "B up", "B click"}));
}

TEST_F(ControlTest, AHeldControlThatGoesOutOfUseIsReleasedAndCannotBePressed) {
    // Four ways to make a held button unusable: an inactive parent, a disabled button, a parent
    // turned edge-on to the screen, and a group that takes no input.
    const std::function<void(Button&)> ways[] = {
        [](Button& pedal) { pedal.object().parent()->setActive(false); },
        [](Button& pedal) { pedal.setEnabled(false); },
        [](Button& pedal) { pedal.object().parent()->setLocalRotation(euler(0, 90, 0)); },
        [](Button& pedal) { pedal.object().parent()->add<CanvasGroup>().interactable = false; },
    };
    for (const auto& putOutOfUse : ways) {
        // Every round needs a group of its own, since the one before stays out of use. The old
        // buttons lie at the same spot and must not answer either.
        Button& pedal = button(addRect(canvas, "Group"), "Pedal", centred({100, 100}));
        input.fingerDown(0, {640, 360});
        frames();
        putOutOfUse(pedal);
        frames();
        EXPECT_EQ(takeLog(), (Log{"Pedal down", "Pedal up"}));
        input.fingerUp(0, {640, 360});
        frames();
        tap(pedal);
        EXPECT_EQ(takeLog(), Log{});
        EXPECT_TRUE(pressableControls(scene()).empty());
    }
}

TEST_F(ControlTest, TheStackDrawsEachControlAsUsableExactlyWhenItIs) {
    UiRect& locked = addRect(canvas, "Locked");
    locked.object().add<CanvasGroup>().interactable = false;
    Canvas& shut = addCanvas(canvas, "Shut");
    shut.setEnabled(false);
    // "Own" sits under the locked group but in a canvas of its own, which the lock doesn't reach.
    // "Off" is unusable because its canvas is disabled, though the button isn't.
    const std::pair<Button*, bool> cases[] = {
        {&button(canvas, "Free", at(kBottomLeft, {0, 0}, {50, 50})), true},
        {&button(locked, "Held", at(kBottomLeft, {50, 0}, {50, 50})), false},
        {&button(addCanvas(locked, "Inner"), "Own", at(kBottomLeft, {100, 0}, {50, 50})), true},
        {&button(shut, "Off", at(kBottomLeft, {150, 0}, {50, 50})), false},
        {&button(canvas, "Disabled", at(kBottomLeft, {200, 0}, {50, 50})), false},
    };
    cases[4].first->setEnabled(false);
    frames();
    for (const auto& [button, usable] : cases) EXPECT_EQ(isUsable(*button), usable) << button->object().name;

    const UiStack stack = scene().system<UiSystem>().stack();
    int controls = 0;
    for (const UiStack::Layer& layer : stack.layers()) {
        if (layer.graphic) continue;
        ++controls;
        EXPECT_EQ(layer.tint, layer.control->look(isUsable(*layer.control)).tint) << layer.control->object().name;
    }
    // Without this count the loop would also pass if the stack held no control layers.
    EXPECT_GE(controls, static_cast<int>(std::size(cases)));
}

TEST_F(ControlTest, OnlyTheTopmostIsPressedAndAClearImageStillAnswers) {
    Button& front = button(addCanvas(scene(), "Menu", 1), "Front", centred({100, 100}));
    button(addCanvas(scene(), "Hud"), "Back", centred({100, 100}));
    front.object().get<Image>()->color.a = 0;
    front.onClick.add(front, [&] { front.object().destroy(); });
    // Both buttons share the centre of the screen, so a tap aimed at the back one hits the front
    // one, whose image is fully transparent. Its click destroys it, which uncovers the back one.
    tap(*controlCentre(scene(), "Hud/Back"));
    EXPECT_EQ(takeLog().back(), "Front click");
    EXPECT_EQ(pressableControls(scene()).at(0).path, "Hud/Back");

    // The backdrop belongs to the upper canvas and so covers the button in the lower one.
    addBackdrop(*scene().find("Menu"), "Backdrop");
    EXPECT_TRUE(pressableControls(scene()).empty());
}

TEST_F(ControlTest, SliderReportsOnlyChangesAndObeysCodeWhileDisabled) {
    Slider& lever = addSlider(canvas, "Lever", centred({60, 332}), {0, 3, true, SlideDirection::Downwards}, 0);
    std::vector<float> changes;
    lever.onChange.add(lever, [&](float value) { changes.push_back(value); });
    // The handle travels from 510 down to 210 for values 0 to 3, or 100 a step. At 490 the value
    // 0.2 rounds to 0 and reports nothing, 410 gives 1, and the last point lies past the end and
    // is held at 3.
    swipe({{640, 510}, {640, 490}, {640, 410}, {900, -50}});
    EXPECT_EQ(lever.handle->screenPoint(), Vec2(640, 210));

    lever.setEnabled(false);
    tap({640, 510});
    // 7 is limited to 3, which is already the value, so only the 2 rounded from 2.2 is reported.
    lever.setValue(7);
    lever.setValue(2.2f);
    EXPECT_EQ(changes, (std::vector<float>{1, 3, 2}));
}

TEST_F(ControlTest, TogglesFlipAndChoicesExcludeEachOther) {
    Toggle& sound = addToggle(canvas, "Sound", row(0, 50), "Sound", true);
    Toggle& first = addChoice(canvas, "First", row(50, 50), "First", true);
    Toggle& second = addChoice(canvas, "Second", row(100, 50), "Second");
    for (Toggle* toggle : {&sound, &first, &second}) {
        // The pointer is captured by value because the loop variable is gone by the time the
        // listener runs.
        toggle->onChange.add(*toggle, [=, this](bool on) { log.push_back(toggle->object().name + (on ? "+" : "-")); });
    }
    sound.setOn(true);
    tap(sound);
    tap(second);
    tap(second);
    // Setting a toggle to the state it has reports nothing, and tapping the chosen one again
    // doesn't clear it. The old choice reports off before the new one reports on.
    EXPECT_EQ(log, (Log{"Sound-", "First-", "Second+"}));
}

TEST_F(ControlTest, ScrollViewTakesDragsFromItsButtonsFlingsAndStopsAtTheEnd) {
    ScrollView& view = addScrollView(canvas, "List", centred({200, 200}), {0, 600});
    button(*view.content, "Top", row(0, 100));
    button(*view.content, "Bottom", row(500, 100));
    // "Bottom" starts 500 down in a view 200 high, so controls scrolled out of sight are counted
    // too.
    EXPECT_EQ(pressableControls(scene()).size(), 2u);

    // A finger that strays by 3 still clicks; the longer swipe below is taken over by the view,
    // which releases the button without a click.
    swipe({{640, 400}, {640, 403}});
    EXPECT_EQ(takeLog(), (Log{"Top down", "Top up", "Top click"}));
    swipe({{640, 380}, {640, 420}, {640, 460}, {640, 500}, {640, 540}});
    EXPECT_EQ(takeLog(), (Log{"Top down", "Top up"}));
    EXPECT_LT(view.content->anchoredPosition().y, 300);
    run(2);
    // The finger moved only 160, so the fling carries the content on to its end, 600 - 200 = 400.
    EXPECT_NEAR(view.content->anchoredPosition().y, 400, 0.01f);

    input.mouseMove({640, 360});
    input.mouseWheel(100);
    frames();
    EXPECT_NEAR(view.content->anchoredPosition().y, 0, 0.01f);
}

}  // namespace
}  // namespace kb
