#pragma once

// The interface of the menu scene. Each function wires what it builds to the scene's hub.

#include "content/menus/menu_kit.h"
#include "menu/demo_manager.h"
#include "menu/mesh_shapes.h"

namespace kb::menus {

/// The logo, the licences and the row of buttons at the top, the chosen vehicle and the mode cards.
void addTitleView(Canvas& canvas, DemoManager& manager);
/// The vehicle's name, the arrows, the palette, the lock hints and the confirm button.
void addShowroomView(Canvas& canvas, DemoManager& manager);
/// Lets a finger turn the showroom's camera `pivot` round the turntable, starting `pitch` degrees down, and grows an
/// overlay of the vehicle's measurements in while the camera looks from either side.
void addOrbitRig(Object& pivot, DemoManager& manager, float pitch);
/// The lock of the showroom's buttons and the player of its effects' sounds.
void addShowroomServices(Canvas& canvas);
/// Lines glow over what lies behind them. On a card they are drawn with its letters, as decals that cover its panel.
MaterialPtr lineCoat(Color color, Decal layer = Decal::None);
/// A ring from `start` degrees round through `sweep` more, flat in the object's x-z plane.
RingMesh& addArc(Object& parent, std::string_view name, float radius, float width, float start, float sweep,
                 MaterialPtr coat);
/// The exploded view of each vehicle with the labels on its parts, the lamp flares, and the buttons of the two.
void addShowroomEffects(Canvas& canvas, DemoManager& manager);
/// The cards of the play modes, in the main menu.
void addModeCards(Canvas& canvas, DemoManager& manager);

// Dialogues. Each returns its hidden root.

Object& addSettingsDialogue(UiParent parent);
Object& addQuitDialogue(UiParent parent);
/// With its Languagemenu on `parent`.
Object& addLanguageDialogue(UiParent parent, Object& courseTestButton);
/// `go` is what its start button does.
Object& addStartPositionDialogue(UiParent parent, std::function<void()> go);

inline constexpr std::string_view kIntroFilm = "IntroFilm";
/// Plays the introduction film over everything else, on a child of that name which lasts as long as the film.
void playIntro(Canvas& canvas);

}  // namespace kb::menus
