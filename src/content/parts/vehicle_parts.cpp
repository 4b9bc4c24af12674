/*
 * Fits a vehicle's body with the components that move its parts, chosen by car number and setting,
 * and makes the buttons that work them. A Fitter adds each component to the body and notes it in a
 * list, so the order of the calls in a fit function is the order of the result. Animators and
 * child objects are looked up by path during fitting, so the body's model must already be in
 * place. A button then presses its part, and the part's own signal changes the button's picture.
 */
#include "content/parts/vehicle_parts.h"

#include "car/car_controller.h"
#include "common/car_index.h"
#include "content/hud/hud_kit.h"
#include "content/sounds/effects.h"
#include "engine/game.h"
#include "engine/render/light.h"
#include "presentation/hovercraft.h"
#include "presentation/police_lights.h"

namespace kb {
namespace {

using enum PartKind;

// Indexed by PartKind, so the order must match the enum; "Parts" stands for Group. The length also
// tells partPicture how many pictures there are.
constexpr std::string_view kNames[] = {"Door",   "Spoiler",  "Trunk", "Roof", "Windows",
                                       "Engine", "LightBar", "Paint", "Parts"};

/// The object that moves, and its states as MovingPart::Motion has them.
struct Move {
    // The path starts at the body. `toZero` stays empty where a vehicle names a single state, as
    // the Camaro's doors do.
    std::string_view path, toOne, toZero = {};
};

/// Adds one vehicle's parts.
struct Fitter {
    Object& body;
    std::vector<FittedPart> fitted = {};

    template <class Part>
    Part& add(PartKind kind) {
        // The body holds the component; the list keeps only its kind and a reference.
        auto& part = body.add<Part>();
        fitted.push_back({kind, part});
        return part;
    }

    // With no moves the part gets no motions, and the caller hands a derived Part what it works on
    // instead, as the Engine and the Sian's Roof do.
    template <class Part = MovingPart>
    Part& moving(PartKind kind, float lockout, std::initializer_list<Move> moves = {}) {
        auto& part = add<Part>(kind);
        part.lockout = lockout;
        for (const Move& move : moves) part.motions.push_back({animator(move.path), move.toOne, move.toZero});
        return part;
    }

    /// For a part that is shut in state 1.
    void inverted(PartKind kind, float lockout, std::initializer_list<Move> moves) {
        // Here `toOne` names the state that shuts the part. Starting at 1 also makes 1 the value
        // that addPartButton takes as built, so the lamp is dark while the part is shut.
        moving(kind, lockout, moves).DoorChk = 1;
    }

    // The path must exist below the body, as the result of the search is dereferenced at once.
    Ref<Animator> animator(std::string_view path) const { return body.find(path)->get<Animator>(); }

    /// In a drive, the hover kit of the car that the body belongs to; on the turntable there is none.
    void hoverSpoiler(PartSetting setting, Move move) {
        auto& spoiler = moving<HoverSpoiler>(Spoiler, 2, {move});
        if (setting == PartSetting::Showroom) {
            spoiler.HvChk = 1;
        } else {
            spoiler.Hv = body.tryGetAbove<Ovra_HovercraftController>();
        }
    }
};

void fitLightBar(Fitter& fit) {
    Object& bar = *fit.body.find("LightBar");
    fit.add<SwappedPart>(LightBar).Openobject1 = bar;

    auto& flasher = bar.add<PoliceLights>();
    // The source begins with the wail, which is also the first of the clips below, so the two
    // agree from the start.
    flasher.policeAudioSource = sounds::addSource(bar, SoundEffect::SirenWail);
    for (const SoundEffect siren :
         {SoundEffect::SirenWail, SoundEffect::SirenYelp, SoundEffect::SirenTwoTone, SoundEffect::SirenWarble}) {
        flasher.policeAudioClips.push_back(sounds::effect(bar.scene().game().assets(), siren));
    }
    // Makes a lens glow in its colour and returns it for the flasher's lists.
    const auto lamp = [&](std::string_view name, Color color) -> Object& {
        Object& lens = *bar.find(name);
        lens.add<Glow>(color, 1.5f);
        return lens;
    };
    flasher.RedLights.push_back(lamp("Red", rgb(0xff2020, 0.8f)));
    flasher.BlueLights.push_back(lamp("Blue", rgb(0x2a6bff, 0.8f)));
}

// Only the police car gets the light bar and roof, so its buttons run Door, LightBar, Roof; the
// other has Door alone.
void fitRacer(Fitter& fit, bool police) {
    fit.inverted(Door, 2,
                 {{"Body01", "Veneno_DoorDownL", "Veneno_DoorUpL"}, {"Body02", "Veneno_DoorDownR", "Veneno_DoorUpR"}});
    if (!police) return;
    fitLightBar(fit);
    auto& roof = fit.add<SwappedPart>(Roof);
    roof.Openobject1 = fit.body.find("Body04");
    roof.Openobject2 = fit.body.find("Body03");
}

void fitSportsCoupe(Fitter& fit, PartSetting setting) {
    if (setting == PartSetting::Showroom) {
        fit.moving(
            Door, 2,
            {{"Door_L", "FerrariDoorOpen", "FerrariDoorClose"}, {"Door_R", "FerrariDoorOpen2", "FerrariDoorClose2"}});
    } else {
        fit.moving(Door, 2,
                   {{"Door_L", "FerrariDoorOpen_JU", "FerrariDoorClose_JU"},
                    {"Door_R", "FerrariDoorOpen2_JU", "FerrariDoorClose2_JU"}});
    }
}

void fitSportsSaloon(Fitter& fit, PartSetting setting) {
    if (setting == PartSetting::Showroom) {
        fit.moving(Door, 2, {{"Body01", "G70_DoorL_OpenF", "G70_DoorL_CloseF"}});
        fit.moving(Trunk, 5, {{"Body02", "G70_TrunkOpneF", "G70_TrunkCloseF"}});
    } else {
        fit.moving(Door, 2, {{"Body01", "G70_DoorL_Open", "G70_DoorL_Close"}});
        fit.moving(Trunk, 5, {{"Body02", "G70_TrunkOpne", "G70_TrunkClose"}});
        // The sunroof is fitted in a drive only, which gives three parts there and two on the
        // turntable.
        fit.moving(Roof, 2, {{"Sunroof", "sunroofopen", "sunroofclose"}});
    }
}

void fitConvertible(Fitter& fit) {
    fit.moving(Door, 2, {{"U_MC01/Body01", "CamaroDoor"}, {"U_MC01/Body02", "CamaroDoor2"}});
    // The windows come before the roof because the roof needs a reference to them. The same holds
    // in fitSpider and fitFlagship.
    MovingPart& windows = fit.moving(Windows, 2,
                                     {{"U_MC01/Body01/Window", "CamaroWindow11"},
                                      {"U_MC01/Body02/Window", "CamaroWindow12"},
                                      {"Glazing", "CamaroWindow2"}});
    auto& roof = fit.moving<FoldingRoof>(
        Roof, 12.5f, {{"U_MC01/Body03", "CamaroOpen1_1"}, {"Roof", "CamaroOpen1"}, {"RoofRear", "CamaroOpen1_2"}});
    roof.imt = windows;
}

void fitSpider(Fitter& fit, PartSetting setting) {
    // For parts that share one pair of state names. The doors return by "animator_Down" instead,
    // so they are written out.
    const auto upAgain = [](std::string_view path) { return Move{path, "animator", "animatorUp"}; };
    fit.moving(Door, 3, {{"DoorL", "animator", "animator_Down"}, {"DoorR", "animator", "animator_Down"}});
    MovingPart& windows =
        fit.moving(Windows, 3, {upAgain("DoorL/Window"), upAgain("DoorR/Window"), upAgain("Glazing")});
    fit.moving<FoldingRoof>(Roof, 10, {upAgain("Body04"), upAgain("Body05")}).imt = windows;
    fit.moving(Trunk, 3, {{"Trunk", "MclarenTrunk", "MclarenTrunk_Down"}});
    fit.hoverSpoiler(setting, {"U_SSC03/Wing/Body03", "MclarenSpoiler", "MclarenSpoiler_Down"});

    // No motions here: this part works on the engine view object and the renderer of "Body00".
    auto& engineView = fit.moving<MclarenBody>(Engine, 1);
    engineView.engineobj = fit.body.find("EngineView");
    engineView.M1 = fit.body.find("Body00")->get<MeshRenderer>();
}

void fitFlagship(Fitter& fit, PartSetting setting) {
    fit.moving(Door, 3, {{"DoorL", "Sian_DoorL", "Sian_DoorL_Down"}, {"DoorR", "Sian_DoorR", "Sian_DoorR_Down"}});
    MovingPart& windows = fit.moving(Windows, 2, {{"DoorL/Window", "SianWinL"}, {"DoorR/Window", "SianWinR"}});

    auto& roof = fit.moving<SianOpen>(Roof, 1);
    // These two animators are given to the roof directly, not as motions, so `moving` gets no list
    // for it.
    roof.Mcanim1 = fit.animator("Body08");
    roof.Mcanim2 = fit.animator("Body09");
    roof.imtS = windows;
    // In a drive the body must sit below a car controller, whose `imt2` is read here, during
    // fitting. The turntable skips this, so nothing above the body is needed there.
    if (setting == PartSetting::Drive) roof.imt2 = fit.body.tryGetAbove<CarControleScriptAndroid>()->imt2;

    auto& trunk = fit.moving<SianTrunk>(Trunk, 3, {{"Body10", "SianTrunk", "SianTrunk_Down"}});
    trunk.TrunkIn = fit.body.find("TrunkIn");
    trunk.TrunkOutIn = fit.body.find("Body10/TrunkOutIn");
    fit.hoverSpoiler(setting, {"Body03", "Sian_Spoiler1_up", "Sian_Spoiler1_down"});
}

}  // namespace

// A car without a case falls to the default and returns an empty list, so callers get no buttons
// to add.
std::vector<FittedPart> fitParts(Object& body, int car, PartSetting setting) {
    Fitter fit{body};
    switch (car) {
        case Car::Bugatti: fit.moving(Spoiler, 2, {{"Spoiler", "Bugatti_spoiler_up", "Bugatti_spoiler_down"}}); break;
        case Car::Aven:
            fit.inverted(Door, 2,
                         {{"Body01", "AvendoorL_Down", "AvendoorL_Up"}, {"Body02", "AvendoorR_Down", "AvendoorR_Up"}});
            break;
        case Car::R8:
            fit.moving(Door, 2, {{"Body01", "R8DoorLOpen", "R8DoorLClose"}, {"Body02", "R8DoorROpen", "R8DoorRClose"}});
            break;
        case Car::Ferrari: fitSportsCoupe(fit, setting); break;
        case Car::LaFerrari:
            fit.moving(Door, 2,
                       {{"LaFeDoorL", "LaFerrariDoorOpen", "LaFerrariDoorClose"},
                        {"LaFeDoorR", "LaFerrariDoorOpen2", "LaFerrariDoorClose2"}});
            fit.moving(Spoiler, 2, {{"Body03", "Laferrari_SpoilerUp", "Laferrari_SpoilerDown"}});
            break;
        case Car::Lykan:
            fit.inverted(
                Door, 2,
                {{"Body01", "LykandoorL_Down", "LykandoorL_Up"}, {"Body02", "LykandoorR_Down", "LykandoorR_Up"}});
            fit.inverted(Spoiler, 1, {{"Body03", "Lykan_Spoiler_Down", "Lykan_Spoiler"}});
            break;
        case Car::Veneno:
        // Both cars share the doors; the flag is true for Veneno alone.
        case Car::VenenoRoadster: fitRacer(fit, car == Car::Veneno); break;
        case Car::G70: fitSportsSaloon(fit, setting); break;
        case Car::Camaro: fitConvertible(fit); break;
        case Car::Mclaren: fitSpider(fit, setting); break;
        case Car::Sian: fitFlagship(fit, setting); break;
        default: break;
    }
    return fit.fitted;
}

Sprite partPicture(UiParent anything, PartKind kind, bool lit) {
    // The kind is its own place in the row of pictures: Roof is number 3 of 9, counted from 0.
    return hud::lampPicture(anything, "parts", static_cast<int>(kind), std::ssize(kNames), lit);
}

Button& addPartButton(UiParent parent, const Place& place, PartKind kind) {
    // Only the door has a key. The picture starts unlit.
    return hud::addSwitch(parent, kNames[static_cast<int>(kind)], place, partPicture(parent, kind),
                          kind == Door ? Key::O : Key::None);
}

Button& addPartButton(UiParent parent, const Place& place, const FittedPart& fitted) {
    Button& button = addPartButton(parent, place, fitted.kind);
    SwitchedPart& part = *fitted.part;
    button.onClick.add(part, &SwitchedPart::press);
    // `asBuilt` is taken once, when the button is made, so make it before the part is first
    // switched. An ordinary part goes from 0 to 1 and lights up; an inverted one is built at 1 and
    // lights up at 0. The click only presses the part: the picture waits for onSwitched, so it
    // follows the part's state and not the click.
    part.onSwitched.add(button, [&button, &part, kind = fitted.kind, asBuilt = part.DoorChk] {
        button.object().get<Image>()->sprite = partPicture(button, kind, part.DoorChk != asBuilt);
    });
    return button;
}

}  // namespace kb
