#pragma once

// The interface of the menu scene. Each function wires what it builds to the scene's hub.

#include "content/menus/menu_kit.h"
#include "menu/demo_manager.h"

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
