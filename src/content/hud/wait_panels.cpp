// The panel that halts the drive at a region's boundary while the region behind is cleared away, with the button that
// brings in the next.

#include "content/hud/hud_builders.h"
#include "engine/ui/key_finger.h"

namespace kb::hud {
namespace {

constexpr Vec2 kSheetSize{880, 500};  // as the pause menu's, which it covers
constexpr Vec2 kButtonSize{300, 76};
constexpr float kButtonY = -125;

/// Hidden, as are all its parts until a boundary shows them.
Button& addChoiceButton(UiParent parent, std::string_view name, const Place& place, std::string words) {
    Button& button = addAccentButton(parent, name, place, term(std::move(words)));
    button.object().add<KeyPress>(Key::Return);
    button.object().setActive(false);
    return button;
}

void addWaitParts(UiParent panel) {
    Shape sheetShape = theme::kPanel;
    sheetShape.fill.a = 1;  // the pause menu's sheet lies under it
    Image& sheet = addShape(panel, "WaitText", centred(kSheetSize), sheetShape);
    addText(sheet, "Title", row(36, 56), term("wait.title"), theme::kTitle);
    TextStyle body = theme::kBody;
    body.color = theme::kInk.withAlpha(0.85f);
    addText(sheet, "Words", row(140, 130, 80), term("wait.words"), body);
    sheet.object().setActive(false);

    Button& summer =
        addChoiceButton(panel, "SummerBtn", centred(kButtonSize, {-kButtonSize.x / 2 - 12, kButtonY}), "wait.summer");
    // Beside it, and gone with it.
    Button& winter = addAccentButton(summer, "WinterBtn", at(kMiddleRight, {kButtonSize.x + 24, 0}, kButtonSize),
                                     term("wait.winter"));
    winter.object().get<Image>()->shape->fill = rgb(0x9CCFF2);
    const Place single = centred(kButtonSize, {0, kButtonY});
    addChoiceButton(panel, "CityOnBtn", single, "wait.city");
    addChoiceButton(panel, "CityHighWayBtn", single, "wait.highway");
    addChoiceButton(panel, "GinungOnBtn", single, "wait.grounds");
    addChoiceButton(panel, "CityOnBtn2", single, "wait.city");
}

}  // namespace

void addWaitPanels(GearSwich& hub) {
    addWaitParts(*hub.Panel);
    // A driver who cannot get out has an on-foot HUD that never shows, for the boundaries to look at.
    if (!hub.Panel_Person) {
        Canvas& canvas = addCanvas(hub.scene(), "CanvasPerson", kControlOrder);
        hub.Panel_Person = addRect(canvas, "Panel_Person").object().setActive(false);
    }
    addBackdrop(*hub.Panel_Person, "menuback").object().setActive(false);
    addWaitParts(*hub.Panel_Person);
}

}  // namespace kb::hud
