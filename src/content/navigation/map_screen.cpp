// The full map stands between the wheel and the pedals, with its menus above those, as the drive goes on while it is
// open.

#include "content/navigation/map_screen.h"

#include "content/hud/hud_kit.h"
#include "content/hud/hud_layout.h"
#include "drivescene/navigation/map_icons.h"
#include "engine/game.h"
#include "engine/scene/assets.h"

namespace kb {
namespace {

using hud::kMargin;

// Two tiles of 133 and three gaps of 8 fill this width exactly, so it has to change together with
// kTileSize.
constexpr float kListWidth = 290;
// Insets of the open map's area. The destination list, 290 wide, stands in the left one and the
// controls, 252 wide, in the right one.
constexpr float kLeftOfMap = 314, kRightOfMap = 284, kAboveMap = 6;
constexpr Vec2 kTileSize{133, 64};
constexpr float kZoomStep = 0.5f;

constexpr Color kLand = rgb(0x1c2e2a);
constexpr Shape kBezel{rgb(0x05080d), 14, kWhite.withAlpha(0.6f), 1.5f};
constexpr Shape kMenuPanel{rgb(0x121822), 16, kWhite.withAlpha(0.2f), 1};
constexpr Shape kTile{rgb(0x46648a), 12, theme::kInk.withAlpha(0.8f), 2};
constexpr Shape kRouteLine{theme::kAccent, Shape::kRound};
constexpr TextStyle kPlaceName{.size = 16, .bold = true, .color = theme::kInk, .outline = rgb(0x0c1118)};
constexpr TextStyle kMenuText{.size = 21, .bold = true, .color = theme::kInk};

Words nameOf(std::string_view place) {
    return term("navi." + std::string(place));
}

Image& addMapIcon(UiParent parent, std::string_view name, float size, Vec2 pivot = kMiddle) {
    // The position counts from the parent's bottom left corner, and the pivot decides which point
    // of the icon lies on that spot.
    Image& icon = addIcon(parent, name, {kBottomLeft, kBottomLeft, pivot, {0, 0}, Vec2(size)}, {});
    icon.object().add<MapIcon>().period = 0;  // or it would judder while the map turns
    return icon;
}

Image& addPlaceIcon(Object& parent, const std::string& name) {
    Image& icon = addMapIcon(parent, name, 30);
    addText(icon, "Name", around(kBottomMiddle, {0, -10}, {0, 0}), nameOf(name), kPlaceName);
    return icon;
}

void addWindow(Map& map, Navigator& navigator, UiParent area) {
    // The frame is a child of the area, not of the whole screen, so the area's insets are added
    // back to hud::kMap. Without this the small map would lie 284 too far left and 6 too low, away
    // from the button that addMapButton puts at hud::kMap.
    map.navigatorPlace = hud::kMap;
    map.navigatorPlace.position += Vec2(kRightOfMap, kAboveMap);
    map.BGNavi = addPanel(area, "Frame", map.navigatorPlace, kBezel);
    map.BGNavi->color.a = 0.4f;
    map.maskTransform = map.BGNavi->rect();
    Control::of(map.BGNavi->object()).onDrag.add(map, &Map::OnDrag);

    Image& window = addShape(*map.BGNavi, "Window", inset(5), {kLand});
    window.object().add<Clip>();
    // The picture, the route lines and the target icon hang from the inner rect, but the player's
    // icon hangs from the container. So moving or scaling the inner rect carries the others along
    // and leaves the player's icon where it is.
    map.mapContainerTransform = addRect(window, "Container", centred({0, 0}));
    map.mapTransform = addRect(*map.mapContainerTransform, "Map", centred({0, 0}));
    map.mapImage = addImage(*map.mapTransform, "Picture", centred({0, 0}), {});

    UiRect& lines = addRect(*map.mapTransform, "Lines");
    // The limit itself is included, so LineOBJ holds checkedPointsLimit + 1 lines, each hidden to
    // begin with.
    for (int i = 0; i <= PathsGraph::checkedPointsLimit; ++i) {
        UiRect& line = addRect(lines, "Line", centred({0, 0}));
        // Negative insets make the stroke larger than the line's own rect.
        addShape(line, "Stroke", inset(-4, -2, -4, -2), kRouteLine);
        line.object().setActive(false);
        navigator.LineOBJ.push_back(line);
    }

    map.storage.iconTemplate = addPlaceIcon;
    map.storage.playerIcon = mapPictogram(map.object(), MapPictogram::Player);
    map.storage.targetIcon = mapPictogram(map.object(), MapPictogram::Pin);
    // The pivot lies below the icon's lower edge, so the pin hovers 0.2 * 38 = 7.6 units above the
    // spot it marks.
    map.targetIconOnMap = addMapIcon(*map.mapTransform, "Target", 38, {0.5f, -0.2f});
    map.playerIconOnMap = addMapIcon(*map.mapContainerTransform, "Player", 38);
    map.playerIconOnMap->object().get<MapIcon>()->isPlayerIcon = true;
}

void addDestinationList(Navigator& navigator, DemoHelper& helper, UiParent menu) {
    constexpr float kTitleHeight = 48, kGap = 8;
    // Tiles fill two columns from the top left, with y falling downwards. Index 3 is column 1, row
    // 1, so its corner is (8 + 141, -48 - 72) = (149, -120).
    const auto tileCorner = [](int index) {
        return Vec2(kGap, -kTitleHeight) + Vec2(index % 2, -(index / 2)) * (kTileSize + kGap);
    };
    const std::span<const CityPlace> offered = cityPlaces().subspan(1);
    // The height is the top of the first row left unused. Adding 1 rounds an odd count up to a
    // full row: 8 places give index 9, row 4, and so 48 + 4 * 72 = 336.
    const Vec2 size{kListWidth, -tileCorner(static_cast<int>(offered.size()) + 1).y};
    Image& panel = addPanel(menu, "Destinations", at(kTopLeft, {kMargin, -kMargin}, size), kMenuPanel);
    navigator.NaviUi1 = panel.object();
    addText(panel, "Title", row(0, kTitleHeight, kGap), term("navi.title"), kMenuText);

    List<Ref<Image>> faces;
    for (const CityPlace& place : offered) {
        const int index = faces.count();
        Image& face = addShape(panel, place.name, at(kTopLeft, tileCorner(index), kTileSize), kTile);
        addIcon(face, "Icon", at(kTopMiddle, {0, -4}, {34, 34}), mapPictogram(face.object(), place.pictogram));
        addText(face, "Text", row(36, 26, 4), nameOf(place.name), {.size = 19, .bold = true, .color = theme::kInk});
        faces.push_back(face);

        auto& highlight = face.object().add<ButtonColor2>();
        highlight.btnum = index;
        auto& button = face.object().add<Button>();
        // The menu leaves out destination 0, so the tile's index is one less than the
        // destination's number: the first tile sets destination 1. The index is captured by value,
        // since it ends with each pass of the loop.
        button.onClick.add(helper, [&helper, index] { helper.SetNewDestination(index + 1); });
        button.onClick.add(highlight, &ButtonColor2::Btnclick);
        // Each pass overwrites this, so the last tile's highlight remains. The calls to
        // BtnclickOff below and from the "Off" button go through it, so the menu needs at least
        // one tile.
        helper.buttoncolor2 = highlight;
    }
    // This waits for the end of the loop because the list is complete only then. Each btnum is its
    // own face's position in the list.
    for (const Ref<Image>& face : faces) face->object().get<ButtonColor2>()->button = faces;
    helper.buttoncolor2->BtnclickOff();
}

void addMapControls(Map& map, Navigator& navigator, DemoHelper& helper, UiParent menu) {
    Image& panel = addPanel(menu, "Controls", at(kTopRight, {-kMargin, -kMargin}, {252, 136}), kMenuPanel);
    Button& close = addAccentButton(panel, "Close", row(8, 56, 8), term("navi.close"));
    // The small map's button calls the same method, so one method serves both to open and to
    // close.
    close.onClick.add(map, &Map::MapButton);
    close.object().add<KeyPress>(Key::Escape);

    // Zooming out is on the left and in on the right. Two buttons of 114 with gaps of 8 fill the
    // panel's width of 252.
    for (const bool in : {false, true}) {
        const Place place = at(in ? kTopRight : kTopLeft, {in ? -8 : 8, -72}, {114, 56});
        addButton(panel, in ? "ZoomIn" : "ZoomOut", place, term(in ? "navi.zoomIn" : "navi.zoomOut"), theme::kButton,
                  kMenuText)
            .onClick.add(map, [&map, in] { map.Zoom(in ? kZoomStep : -kZoomStep); });
    }

    // At 144 it starts 8 below the panel's lower edge at 136, so it stands apart as a tile of its
    // own.
    Button& off = addButton(panel, "Off", row(144, 56), term("navi.off"), kMenuPanel, kMenuText);
    off.onClick.add(helper, &DemoHelper::DisableNavigation);
    // The highlight is dereferenced here, so addDestinationList must have run first.
    off.onClick.add(*helper.buttoncolor2, &ButtonColor2::BtnclickOff);
    navigator.NaviUi2 = off.object();
}

/// The whole of the small map answers. It has a canvas to itself, since that map lies under the look-around area.
Object& addMapButton(Map& map) {
    Canvas& canvas = addCanvas(map.scene(), "NaviButton", hud::kMirrorOrder);
    auto& button = addRect(canvas, "Open", hud::kMap).object().add<Button>();
    button.onClick.add(map, &Map::MapButton);
    map.Mapbtn = button.object();

    // The tab grows by 20 for the key legend and the text's right inset grows by the same, so the
    // text keeps a width of 50 either way.
    const bool keys = hud::showsKeys(button);
    Image& tab = addShape(button, "Tab", at(kBottomRight, {-10, 10}, {keys ? 82 : 62, 28}), theme::kButton.rounded());
    addText(tab, "Text", inset(6, 0, keys ? 26 : 6, 0), term("navi.open"), {.size = 16, .bold = true});
    hud::addKeyLegend(tab, std::string(keyLabel(map.storage.showMapKey)), {0.93f, 0.5f});
    return canvas.object();
}

}  // namespace

Sprite mapPictogram(const Object& anything, MapPictogram which) {
    // The icons are equal cells side by side in one picture. Pin must stay the last enumerator, as
    // it gives their number: 11 now, so School, the fourth, spans 3/11 to 4/11 of the width.
    constexpr float kCell = 1.0f / (static_cast<int>(MapPictogram::Pin) + 1);
    const float left = static_cast<int>(which) * kCell;
    return {anything.scene().game().assets().art("map/icons"), {{left, 0}, {left + kCell, 1}}};
}

void addMapScreen(GearSwich& hub, Map& map, Navigator& navigator, DemoHelper& helper) {
    map.myCanvas = addCanvas(map.scene(), "NaviCanvas", -1);
    UiRect& root = addRect(*map.myCanvas, "Navi");
    addWindow(map, navigator, addRect(root, "Area", inset(kLeftOfMap, kAboveMap, kRightOfMap, kAboveMap)));
    // The menu is hidden apart from the root, so the small map can show without it.
    Object& menu = addRect(root, "Menu").object().setActive(false);
    addDestinationList(navigator, helper, menu);
    addMapControls(map, navigator, helper, menu);
    map.scrollMenu = menu;

    // The hub shows these two if the player wants a navigator.
    hub.NaviUi1 = map.selfObject = root.object().setActive(false);
    hub.NaviUiBtn = addMapButton(map).setActive(false);
}

}  // namespace kb
