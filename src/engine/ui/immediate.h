#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/scene/scene.h"
#include "engine/ui/atlas.h"
#include "engine/ui/skin.h"
#include "engine/ui/text_layout.h"

namespace kb {

class Gui;

/// A component that draws and asks through the immediate-mode interface: its onGui runs once a frame, after the
/// frame's onFrame, timed calls and routines, for as long as it runs. Later components draw over earlier ones.
class GuiComponent : public Component {
protected:
    /// Joins the pass. One that overrides it calls it too.
    void onCreate() override;

private:
    friend class Gui;
    virtual void onGui(Gui& gui) = 0;
};

/// In GUI coordinates, which are pixels from the top left of the screen with y downwards.
inline Rect guiRect(float x, float y, float width, float height) {
    return {{x, y}, {x + width, y + height}};
}

/// What a control shows: an icon, then its words.
struct GuiContent {
    std::string text;
    TexturePtr icon;

    GuiContent() = default;
    GuiContent(std::string words, TexturePtr picture = {}) : text(std::move(words)), icon(std::move(picture)) {}
    GuiContent(const char* words) : text(words) {}
};

/// The immediate-mode interface of a scene. Code draws and asks in one call, each frame anew: `if (gui.button(...))`
/// is true in the frame in which the finger that pressed that button is lifted over it. A control is known by its
/// place in its component's calls, so it keeps its finger only while the calls before it stay the same.
///
/// Every component's pass starts with the default skin, no group and the identity matrix, which carries GUI
/// coordinates onto the screen and can be turned about a point.
class Gui : public SceneSystem {
public:
    explicit Gui(Scene& scene);

    /// The pixels that GUI coordinates span.
    Vec2 screenSize() const;

    const GuiSkin& skin() const { return *skin_; }
    /// It must outlive the component's pass.
    void setSkin(const GuiSkin& skin) { skin_ = &skin; }

    /// From the present coordinates, those of the innermost group, to the screen's.
    const glm::mat3& matrix() const { return matrix_; }
    void setMatrix(const glm::mat3& matrix) { matrix_ = matrix; }
    /// Turns what follows about a point in the present coordinates; positive degrees turn it clockwise.
    void rotateAroundPivot(float degrees, Vec2 pivot);

    /// Until endGroup, coordinates count from the group's top left and nothing is drawn outside it. With a style, its
    /// background is drawn and the title set in its top padding.
    void beginGroup(const Rect& area);
    void beginGroup(const Rect& area, const GuiContent& title, const GuiStyle& style);
    void endGroup();

    void label(const Rect& area, const GuiContent& content, const GuiStyle& style);
    void box(const Rect& area, const GuiContent& content) { label(area, content, skin_->style("box")); }
    bool button(const Rect& area, const GuiContent& content, const GuiStyle& style);
    bool button(const Rect& area, const GuiContent& content) { return button(area, content, skin_->style("button")); }
    /// Returns the value after this frame's click, if there was one.
    bool toggle(const Rect& area, bool on, const GuiContent& content, const GuiStyle& style);
    bool toggle(const Rect& area, bool on, const GuiContent& content) {
        return toggle(area, on, content, skin_->style("toggle"));
    }
    /// Stretched over the rectangle.
    void drawTexture(const Rect& area, const TexturePtr& texture, Color color = kWhite);

    /// The point of the screen, in pixels from the bottom left, at that point of the present coordinates.
    Vec2 toScreen(Vec2 point) const;
    /// The inverse of toScreen.
    Vec2 fromScreen(Vec2 pixel) const;

    void animate() override;
    void drawOverlay(Overlay& overlay) override;

private:
    friend class GuiComponent;

    /// One thing to draw, in a space with y upwards whose origin is the bottom left of its rectangle.
    struct Command {
        glm::mat3 toScreen;
        Rect clip;
        Vec2 size{0, 0};
        std::optional<Shape> shape;
        TexturePtr texture;
        Rect textureArea;
        Color color = kWhite;
        std::shared_ptr<Font> font;
        TextLayout text;
        TextStyle textStyle;
    };
    struct Group {
        glm::mat3 matrix;
        Rect clip;
    };
    /// A control, as its component and its place among the component's calls.
    using ControlKey = std::pair<const GuiComponent*, int>;

    void run(GuiComponent& client);
    /// Whether the control is pressed now, and whether the finger that held it has just been lifted over it.
    std::pair<bool, bool> press(const Rect& area);
    bool hovered(const Rect& area) const;
    void draw(const Rect& area, const GuiContent& content, const GuiStyle& style, GuiState state);
    Command& add(const Rect& area);
    Rect screenBox(const Rect& area) const;

    Game& game_;
    std::vector<Ref<GuiComponent>> clients_;
    const GuiSkin defaultSkin_ = kb::defaultSkin();
    const GuiSkin* skin_ = &defaultSkin_;
    glm::mat3 matrix_{1};
    Rect clip_;
    std::vector<Group> groups_;
    const GuiComponent* client_ = nullptr;
    int controlCount_ = 0;
    std::map<ControlKey, int> held_;  ///< The finger that holds each pressed control.
    std::set<int> claimed_;           ///< Fingers that came down this frame and have found their control.
    std::vector<Command> commands_;
    Atlas atlas_;
    int pagesInUse_ = 0;
};

}  // namespace kb
