/*
 * Builds the pause menu, the fault panel, the screen fades and the handling sliders of the driving
 * HUD, and leaves references to their parts in the hub. Most parts are created inactive and sit
 * side by side on the hub's panel, so each is shown or hidden by itself. The steering and pedal
 * choices are bound to `hub.imt->imt3` and `hub.imt`, so the controller and the wheel must be in
 * place before the pause menu is built. The tyre button looks up the component that the sliders
 * put on the panel, so the sliders come first.
 */
#include <fmt/format.h>

#include "car/steering_wheel.h"
#include "common/play_mode.h"
#include "common/settings.h"
#include "content/hud/hud_builders.h"
#include "drivescene/button_row.h"
#include "drivescene/tyre_panel.h"
#include "engine/animation/animator.h"
#include "engine/game.h"
#include "menu/main_setting.h"

namespace kb::hud {
namespace {

// The pause menu: actions down the left, options down the right.
constexpr Vec2 kMenuSize{880, 500};
// Offsets are from the centre of the 880 wide sheet. The actions span -404 to -136 and the options
// -80 to 400, which leaves the rule at -108 midway between them; a change to one column has to
// keep that gap.
constexpr float kActionX = -270;
constexpr Vec2 kActionSize{268, 72};
constexpr float kOptionX = 160;
constexpr float kOptionWidth = 480;
constexpr Vec2 kChoiceSize{164, 60};

// Rows go down from 104 in steps of 92, so row 3 is at -172, and the 72 high buttons stand 20
// apart. Row 0 alone gets the accent style. The button is a child of the panel, not of the sheet,
// so it has to be hidden here: the inactive backdrop does not cover it.
Button& addAction(GearSwich& hub, std::string_view name, int row, std::string words, void (GearSwich::*handler)()) {
    const Place place = centred(kActionSize, {kActionX, 104 - 92 * static_cast<float>(row)});
    Button& button = row == 0 ? addAccentButton(*hub.Panel, name, place, term(std::move(words)))
                              : addButton(*hub.Panel, name, place, term(std::move(words)));
    button.onClick.add(hub, handler);
    button.object().setActive(false);
    return button;
}

template <class Owner>
struct Choice {
    // Names the toggle's object, while `words` is the key that `term` looks up for its label.
    std::string_view name;
    std::string words;
    // Called on the owner when this side comes on, not when it goes off.
    void (Owner::*handler)();
};

/// Two choices in a row, of which the first is on.
template <class Owner>
void addEitherOr(GearSwich& hub, float y, const std::string& caption, Owner& owner, const Choice<Owner> (&choices)[2]) {
    // A new group for each call, so that the steering pair and the pedal pair do not switch each
    // other off.
    auto& group = hub.Panel->add<ToggleGroup>();
    for (const int side : {0, 1}) {
        // The second choice is centred at 160 + 158 = 318 and the first 172 further left, at 146.
        // They span 64 to 228 and 236 to 400, so the pair ends flush with the option column.
        const float x = kOptionX + (kOptionWidth - kChoiceSize.x) / 2 - (side == 0 ? kChoiceSize.x + 8 : 0);
        const Choice<Owner>& choice = choices[side];
        Toggle& toggle =
            addChoice(*hub.Panel, choice.name, centred(kChoiceSize, {x, y}), term(choice.words), group, side == 0);
        // The handler is copied into the lambda because `choices` is a temporary of the caller and
        // is gone once this function returns. The owner is held by reference and has to live as
        // long as the toggle.
        toggle.onChange.add(owner, [&owner, handler = choice.handler](bool on) {
            if (on) (owner.*handler)();
        });
        toggle.object().setActive(false);
        // The caption is a child of the first toggle, so it appears and disappears with it and
        // needs no handling of its own.
        if (side != 0) continue;
        // What the two buttons leave of the column: 480 - 328 - 8 = 144. Centred 72 to the left of
        // the first toggle's edge at 64, the caption starts at -80, the left edge of the column.
        const float room = kOptionWidth - 2 * kChoiceSize.x - 8;
        addText(toggle, "Caption", around(kMiddleLeft, {-room / 2, 0}, {room, kChoiceSize.y}), term(caption),
                theme::kLabel);
    }
}

// Stacks the switches from the top of one group, which is hidden and shown as a whole. MainSetting
// goes on the hub's object and handles their changes.
void addOptions(GearSwich& hub) {
    constexpr float kRowHeight = 56;
    UiRect& group = addRect(*hub.Panel, "SoundControl", centred({kOptionWidth, 4 * kRowHeight}, {kOptionX, -106}));
    auto& settings = hub.object().add<MainSetting>();
    float down = 0;
    // An option that is not offered is still created, so its reference in the settings is set, but
    // it stays inactive and does not move `down`. With a navigator the damage switch lies at 168;
    // without one it takes the navigator's place at 112.
    const auto add = [&](std::string_view name, std::string words, void (MainSetting::*handler)(bool), bool offered) {
        Toggle& toggle = addToggle(group, name, row(down, kRowHeight), term(std::move(words)));
        toggle.onChange.add(settings, handler);
        toggle.object().setActive(offered);
        if (offered) down += kRowHeight;
        return Ref(toggle);
    };
    const int mode = hub.game().store().get(keys::kPlayMode);
    settings.m_audio = add("AudioControl", "pause.sound", &MainSetting::DisableAudioButton, true);
    settings.m_Nitro = add("NitroControl", "pause.nitro", &MainSetting::NitroButton, true);
    settings.m_Navi = add("NaviControl", "pause.navigation", &MainSetting::NaviButton, hasNavigator(mode));
    // Last, because the hub shows it for some vehicles only.
    settings.m_Damage = add("DamageControl", "pause.damage", &MainSetting::DamageButton, false);
    group.object().setActive(false);
}

// Makes a black veil whose only animation runs its alpha from `from` to `to`. It is returned
// inactive and starts at `from`, so it matches the first key of the clip when it is shown.
Object& addFade(UiParent canvas, std::string_view name, float from, float to) {
    constexpr float kFadeTime = 0.45f;  // seconds
    Image& veil = addImage(canvas, name, {}, {}, kBlack.withAlpha(from));
    auto& animator = veil.object().add<Animator>();
    // The fade must run at its own pace even while the game's time is slowed or halted.
    animator.unscaledTime = true;
    // The clip keeps this function after the call ends, so it holds a Ref of its own to the image.
    const auto fade = [veil = Ref(veil)](float alpha) { veil->color.a = alpha; };
    animator.addDefaultState("Fade", AnimationClip().value(fade, {{0, from}, {kFadeTime, to}}));
    return veil.object().setActive(false);
}

}  // namespace

// Showing the backdrop brings up only the sheet, its title and the rule. The actions, choices and
// options are its siblings and have to be activated as well.
void addPauseMenu(GearSwich& hub, const DriveSettings& settings) {
    Image& backdrop = addBackdrop(*hub.Panel, "menuback");
    Shape sheetShape = theme::kPanel;
    sheetShape.fill.a = 0.97f;  // the controls must not show through the words
    Image& sheet = addShape(backdrop, "Sheet", centred(kMenuSize), sheetShape);
    addText(sheet, "Title", row(24, 56), term("pause.title"), theme::kTitle);
    addShape(sheet, "Rule", centred({2, 348}, {-108, -34}), {kWhite.withAlpha(0.1f)});
    backdrop.object().setActive(false);

    Button& resume = addAction(hub, "CONTINUEButton", 0, "pause.continue", &GearSwich::continuebtn);
    resume.onClick.add(hub, &GearSwich::InpersonInvoke);  // the options may have changed the driver
    hub.CONTINUEButton = resume.object();
    // Escape is also the key of the pause button, so the same key serves to open the menu and to
    // leave it.
    hub.CONTINUEButton->add<KeyPress>(Key::Return);
    hub.CONTINUEButton->add<KeyPress>(Key::Escape);
    // The caller decides what a retry does, by a pointer to a GearSwich method; the course's fault
    // panel binds the same one.
    addAction(hub, "AGAINButton", 1, "pause.retry", settings.retry);
    addAction(hub, "HOMEButton", 2, "pause.home", &GearSwich::homebtn);
    addAction(hub, "EXITButton", 3, "pause.quit", &GearSwich::escapebtn);

    // The two pairs have different owners: the steering choice goes to the wheel, the pedal choice
    // to the controller. Both are dereferenced here, so neither may be null.
    addEitherOr(hub, 110, "pause.steering", *hub.imt->imt3,
                {{"HandleControl", "pause.wheel", &SteeringWheel::WheelSelect},
                 {"TiltControl", "pause.tilt", &SteeringWheel::TiltSelect}});
    addEitherOr(hub, 40, "pause.pedals", *hub.imt,
                {{"TouchPedal", "pause.touch", &CarControleScriptAndroid::TouchPedal},
                 {"SlidePedal", "pause.slide", &CarControleScriptAndroid::SlidePedal}});
    addOptions(hub);
}

// Builds only the look of the panel and returns its parts; the caller connects the buttons and
// fills in the two texts, which start empty. Only the backdrop is inactive, so activating it shows
// every child that has not been hidden separately.
FaultPanel addFaultPanel(UiParent canvas, std::string_view name) {
    Image& backdrop = addBackdrop(canvas, name, theme::kBackdrop.withAlpha(0.4f));
    backdrop.object().setActive(false);
    Image& sheet = addPanel(backdrop, "Sheet", centred({760, 360}, {0, 20}));
    sheet.shape->fill.a = 0.97f;
    // All three buttons are created at x 0 and would lie over one another if shown together. Their
    // rects go to the ButtonRow below in the order drive on, retry, home.
    const auto slot = [](float x) { return at(kBottomMiddle, {x, 28}, {220, 68}); };
    // The initialisers in braces run from first to last, so the order of the fields is also the
    // order in which the children are added to the sheet.
    const FaultPanel panel{
        backdrop.object(),
        addText(sheet, "gamjumtxt", row(24, 150, 36), {}, {.size = 28, .bold = true, .color = theme::kInk}),
        addText(sheet, "gamjumtxt2", row(178, 72, 36), {}, {.size = 38, .bold = true, .color = theme::kAccent}),
        addAccentButton(sheet, "ButtonCh1", slot(0), term("fault.driveOn")),
        addButton(sheet, "ButtonCh2", slot(0), term("pause.retry")),
        addButton(sheet, "ButtonCh3", slot(0), term("fault.finish")),
    };
    auto& buttons = sheet.object().add<ButtonRow>();
    for (Button* button : {&panel.driveOn, &panel.retry, &panel.home}) {
        // Each button gets the same key, so Return works whichever of them is offered.
        button->object().add<KeyPress>(Key::Return);
        buttons.buttons.push_back(button->rect());
    }
    return panel;
}

// Puts the panel on a canvas of its own and connects it to the hub. `PanelAnim` is the backdrop,
// so switching that one object shows or hides the whole panel.
void addCourseFaultPanel(GearSwich& hub, const DriveSettings& settings) {
    const FaultPanel panel = addFaultPanel(addCanvas(hub.scene(), "CanvasFault", kFaultPanelOrder), "PanelAnim");
    panel.driveOn.onClick.add(hub, &GearSwich::gamjumokwin);
    panel.retry.onClick.add(hub, settings.retry);
    panel.home.onClick.add(hub, &GearSwich::homebtn);
    hub.PanelAnim = panel.panel;
    hub.gamjumtxt = panel.description;
    hub.gamjumtxt2 = panel.amount;
    hub.ButtonCh1 = panel.driveOn.object();
    hub.ButtonCh2 = panel.retry.object();
    hub.ButtonCh3 = panel.home.object();
}

// The names run against the effect: `FadeOutGO` starts black and clears, while `FadeInEnd` starts
// clear and ends black.
void addFades(GearSwich& hub) {
    Canvas& canvas = addCanvas(hub.scene(), "CanvasFade", kFadeOrder);
    hub.FadeOutGO = addFade(canvas, "FadeOutGO", 1, 0);
    hub.FadeInEnd = addFade(canvas, "FadeInEnd", 0, 1);
}

/// They hold the handling from the start, whether or not they are ever shown; the tyre panel shows them.
void addHandlingSliders(GearSwich& hub, const VehicleTuning& tuning) {
    constexpr Vec2 kPanelSize{620, 470};
    constexpr float kRowHeight = 64, kTop = 150;
    Object& panel = *hub.Panel;
    // It sits on the panel's own object, which is where addTyreButton looks for it.
    auto& tyres = panel.add<TireChkG70>();
    addShape(panel, "Tiremenuback", centred(kPanelSize), theme::kPanel).object().setActive(false);
    TextStyle title = theme::kHudText;
    title.size = 30;
    addText(panel, "Tiretext", centred({kPanelSize.x, 50}, {0, kPanelSize.y / 2 - 40}), term("tuning.title"), title)
        .object()
        .setActive(false);

    TextStyle caption = theme::kHudText;
    caption.size = 22;
    caption.align = kMiddleLeft;
    TextStyle figure = caption;
    figure.align = kMiddleRight;
    figure.color = theme::kAccent;
    int index = 0;
    // Adds one row with a caption, a slider and, if `shows` is not null, a text for the figure,
    // whose reference is written there. The text starts empty.
    const auto add = [&](std::string_view name, std::string_view words, const SliderRange& range, float value,
                         Ref<Text>* shows) {
        // `index` is raised here, before the name is made. The first row therefore lies at 150 and
        // is called Slider1, the fifth at 150 - 4 * 64 = -106 and is called Slider5.
        const float y = kTop - kRowHeight * static_cast<float>(index++);
        UiRect& row = addRect(panel, fmt::format("Slider{}", index), centred({kPanelSize.x - 60, kRowHeight}, {0, y}));
        row.object().setActive(false);
        addText(row, "Caption", at(kMiddleLeft, {0, 0}, {180, kRowHeight}), term(std::string(words)), caption);
        Slider& slider = addSlider(row, name, at(kMiddleLeft, {190, 0}, {280, 44}), range, value);
        if (shows) *shows = addText(row, "Value", at(kMiddleRight, {0, 0}, {80, kRowHeight}), "", figure);
        return Ref(slider);
    };
    // The hub and the tyre panel share each slider but number them differently: the hub's
    // `TireSliderR1` is the panel's `TireSliderF2`. The order of these calls sets the order of the
    // rows.
    hub.TireSliderF1 = tyres.TireSliderF1 = add("TireSliderF1", "tuning.grip", {0.5f, 5}, tuning.grip, &tyres.Numtext1);
    hub.TireSliderR1 = tyres.TireSliderF2 =
        add("TireSliderR1", "tuning.steering", {10, 300, true}, tuning.speedFactorN, &tyres.Numtext2);
    hub.TireSliderWD = tyres.TireSliderF3 =
        add("TireSliderWD", "tuning.drivenWheels", {DrivenWheels::Rear, DrivenWheels::All, true}, DrivenWheels::All,
            &tyres.Numtext3);
    hub.TireSliderHi = tyres.TireSliderF4 =
        add("TireSliderHi", "tuning.suspension", {0.05f, 0.3f}, tuning.suspension, &tyres.Numtext4);
    // Held by the hub alone and shown without a figure; its row is still handed to the tyre panel
    // below.
    hub.TireSliderSM = add("TireSliderSM", "tuning.smoke", {0, 1}, 0.2f, nullptr);
    // `add` returns the slider and not its row, so the rows are found again by name. The names
    // must match those formatted in `add`, and the count must follow the number of calls above.
    for (int slider = 0; slider < 5; ++slider) {
        Ref<Object>* rows[] = {&tyres.Slider1, &tyres.Slider2, &tyres.Slider3, &tyres.Slider4, &tyres.Slider5};
        *rows[slider] = panel.find(fmt::format("Slider{}", slider + 1));
    }

    const float buttonsY = -kPanelSize.y / 2 + 48;
    Button& close = addAccentButton(panel, "OkButton", centred({200, 64}, {110, buttonsY}), term("tuning.done"));
    // Closing is the tyre panel's business, while the reset goes to the hub.
    close.onClick.add(tyres, &TireChkG70::TireChkClose);
    Button& reset = addButton(panel, "OkButton2", centred({200, 64}, {-110, buttonsY}), term("tuning.reset"));
    reset.onClick.add(hub, &GearSwich::G70TireSet);
    close.object().setActive(false);
    reset.object().setActive(false);
}

// Must run after addHandlingSliders, as the component is dereferenced without a check. A car for
// which `keys::handling` gives nothing gets no button, though its sliders exist.
void addTyreButton(GearSwich& hub, int car) {
    if (!keys::handling(car)) return;
    auto& tyres = *hub.Panel->get<TireChkG70>();
    const Sprite off = lampPicture(*hub.Panel, "tuning", 0, 2, false),
                 on = lampPicture(*hub.Panel, "tuning", 0, 2, true);
    Button& button = addSwitch(*hub.Panel, "TireBtn", kTyres, off, Key::U);
    // The component is given the button's image with its off and on pictures.
    tyres.keyobject = {*button.object().get<Image>(), off, on};
    button.onClick.add(tyres, &TireChkG70::TireChk);
}

}  // namespace kb::hud
