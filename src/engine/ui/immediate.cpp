#include "engine/ui/immediate.h"

#include <limits>

#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/ui/font.h"
#include "engine/ui/painter.h"

namespace kb {
namespace {

constexpr int kPageSize = 1024;
constexpr float kIconToText = 1.4f;  // the tallest an icon may be, in ems of the text beside it
constexpr float kIconGap = 0.4f;     // ems between an icon and its text

glm::mat3 translation(Vec2 offset) {
    glm::mat3 matrix(1);
    matrix[2] = {offset, 1};
    return matrix;
}

/// The part of a rectangle of that size, with y upwards, inside the margins.
Rect padded(Vec2 size, const Margins& padding) {
    return {{padding.left, padding.bottom}, {size.x - padding.right, size.y - padding.top}};
}

/// Turns y over about the line at `height`, and moves x by `left`.
glm::mat3 upsideDown(float height, float left = 0) {
    return {{1, 0, 0}, {0, -1, 0}, {left, height, 1}};
}

Vec2 apply(const glm::mat3& matrix, Vec2 point) {
    return Vec2(matrix * glm::vec3(point, 1));
}

}  // namespace

void GuiComponent::onCreate() {
    scene().system<Gui>().clients_.emplace_back(*this);
}

Gui::Gui(Scene& scene) : game_(scene.game()), atlas_(kPageSize, /*margin=*/1, /*mipmapped=*/false) {}

Vec2 Gui::screenSize() const {
    return Vec2(game_.screenSize());
}

void Gui::rotateAroundPivot(float degrees, Vec2 pivot) {
    const float turn = radians(degrees);
    // With y downwards, this turns x towards y: clockwise as the screen shows it.
    const glm::mat3 rotation({std::cos(turn), std::sin(turn), 0}, {-std::sin(turn), std::cos(turn), 0}, {0, 0, 1});
    matrix_ = matrix_ * translation(pivot) * rotation * translation(-pivot);
}

Vec2 Gui::toScreen(Vec2 point) const {
    return apply(upsideDown(screenSize().y) * matrix_, point);
}

Vec2 Gui::fromScreen(Vec2 pixel) const {
    return apply(glm::inverse(upsideDown(screenSize().y) * matrix_), pixel);
}

void Gui::beginGroup(const Rect& area) {
    groups_.push_back({matrix_, clip_});
    clip_ = intersection(clip_, screenBox(area));
    matrix_ = matrix_ * translation(area.min);
}

void Gui::beginGroup(const Rect& area, const GuiContent& title, const GuiStyle& style) {
    label(area, {}, style);
    const Margins& padding = style.padding;
    label(guiRect(area.min.x + padding.left, area.min.y, area.size().x - padding.left - padding.right, padding.top),
          title, [&] {
              GuiStyle words = style;
              for (GuiLook& look : words.looks) look.background.reset();
              words.padding = {};
              return words;
          }());
    beginGroup(area);
}

void Gui::endGroup() {
    if (groups_.empty()) throw Miss("a group ended that had not begun");
    matrix_ = groups_.back().matrix;
    clip_ = groups_.back().clip;
    groups_.pop_back();
}

void Gui::label(const Rect& area, const GuiContent& content, const GuiStyle& style) {
    draw(area, content, style, GuiState::Normal);
}

bool Gui::button(const Rect& area, const GuiContent& content, const GuiStyle& style) {
    const auto [pressed, clicked] = press(area);
    draw(area, content, style, pressed ? GuiState::Active : hovered(area) ? GuiState::Hover : GuiState::Normal);
    return clicked;
}

bool Gui::toggle(const Rect& area, bool on, const GuiContent& content, const GuiStyle& style) {
    const auto [pressed, clicked] = press(area);
    if (clicked) on = !on;
    const int state = pressed ? 2 : hovered(area) ? 1 : 0;
    draw(area, content, style, static_cast<GuiState>(state + (on ? 3 : 0)));
    return on;
}

void Gui::drawTexture(const Rect& area, const TexturePtr& texture, Color color) {
    if (!texture) throw Miss("there is no texture to draw");
    Command& command = add(area);
    command.texture = texture;
    command.textureArea = {{0, 0}, area.size()};
    command.color = color;
}

std::pair<bool, bool> Gui::press(const Rect& area) {
    const ControlKey key{client_, controlCount_++};
    const Input& input = game_.input();
    if (const auto held = held_.find(key); held != held_.end()) {
        const Touch* touch = input.touch(held->second);
        const bool over = touch && area.contains(fromScreen(touch->position));
        if (touch && !touch->lifted()) return {over, false};
        held_.erase(held);
        return {false, over && touch->phase == TouchPhase::Ended};
    }
    for (const Touch& touch : input.touches()) {
        if (touch.phase != TouchPhase::Began || touch.fromKey() || claimed_.contains(touch.id)) continue;
        if (!area.contains(fromScreen(touch.position))) continue;
        claimed_.insert(touch.id);
        held_[key] = touch.id;
        return {true, false};
    }
    return {false, false};
}

bool Gui::hovered(const Rect& area) const {
    const Input& input = game_.input();
    return input.hasPointer() && input.touches().empty() && area.contains(fromScreen(input.pointerPosition()));
}

void Gui::draw(const Rect& area, const GuiContent& content, const GuiStyle& style, GuiState state) {
    const GuiLook& look = style.look(state);
    Command& command = add(area);
    command.shape = look.background;

    const Vec2 size = area.size();
    Rect inner = padded(size, style.padding);
    // A style with room for a window's title would leave none in a small control: its content then takes the whole.
    if (inner.size().y < style.textSize) inner = {{inner.min.x, 0}, {inner.max.x, size.y}};
    Vec2 icon{0, 0};
    if (content.icon) {
        icon.y = std::min(inner.size().y, style.textSize * kIconToText);
        icon.x = icon.y * content.icon->width() / std::max(content.icon->height(), 1);
    }
    const float gap = content.icon && !content.text.empty() ? style.textSize * kIconGap : 0;

    float width = 0;
    command.textStyle = {.size = style.textSize,
                         .bold = style.bold,
                         .align = {0, style.alignment.y},
                         .color = look.textColor,
                         .wraps = false};
    if (!content.text.empty()) {
        command.font = Font::shared(game_.assets(), style.bold);
        const Rect measure{{0, inner.min.y}, {0, inner.max.y}};
        width = layOutText(*command.font, content.text, measure, command.textStyle).extent.x;
    }
    if (icon.x + gap + width > inner.size().x) inner = {{0, inner.min.y}, {size.x, inner.max.y}};
    width = std::min(width, std::max(inner.size().x - icon.x - gap, 0.0f));
    const float left = inner.min.x + (inner.size().x - icon.x - gap - width) * style.alignment.x;
    if (content.icon) {
        const Vec2 corner{left, inner.min.y + (inner.size().y - icon.y) * style.alignment.y};
        command.texture = content.icon;
        command.textureArea = {corner, corner + icon};
        command.color = kWhite.withAlpha(look.textColor.a);
    }
    if (command.font) {
        const float start = left + icon.x + gap;
        const Rect box{{start, inner.min.y}, {start + width, inner.max.y}};
        command.text = layOutText(*command.font, content.text, box, command.textStyle);
    }
}

Gui::Command& Gui::add(const Rect& area) {
    // From a space with y upwards at the rectangle's bottom left, through the GUI's, to the screen's.
    const glm::mat3 toScreen = upsideDown(screenSize().y) * matrix_ * upsideDown(area.max.y, area.min.x);
    return commands_.emplace_back(Command{.toScreen = toScreen, .clip = clip_, .size = area.size()});
}

Rect Gui::screenBox(const Rect& area) const {
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        const Vec2 pixel = toScreen(corner);
        box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
    }
    return box;
}

void Gui::run(GuiComponent& client) {
    skin_ = &defaultSkin_;
    matrix_ = glm::mat3(1);
    clip_ = {{0, 0}, screenSize()};
    groups_.clear();
    client_ = &client;
    controlCount_ = 0;
    client.guarded("onGui", [&] { client.onGui(*this); });
    if (!groups_.empty()) client.recordMiss("onGui", "a group was left open");
}

void Gui::animate() {
    std::erase_if(clients_, [](const Ref<GuiComponent>& client) { return !client; });
    // A control that was not asked for again lets its finger go once that is lifted.
    std::erase_if(held_, [this](const auto& entry) { return !game_.input().touch(entry.second); });
    commands_.clear();
    claimed_.clear();
    for (const Ref<GuiComponent>& client : std::vector(clients_)) {
        if (client && client->running()) run(*client);
    }
    client_ = nullptr;
}

void Gui::drawOverlay(Overlay& overlay) {
    if (commands_.empty()) return;
    // As the canvases' atlas: a resize or an animation leaves figures behind that will never be drawn again.
    if (atlas_.pageCount() > pagesInUse_ + 1) atlas_.clear();
    const bool fresh = atlas_.pageCount() == 0;

    Painter painter(overlay, atlas_);
    for (const Command& command : commands_) {
        ScreenMap map;
        map.xAxis = Vec2(command.toScreen[0]);
        map.yAxis = Vec2(command.toScreen[1]);
        map.origin = Vec2(command.toScreen[2]);
        painter.begin({map, command.clip, kWhite});
        if (command.shape) painter.shape({{0, 0}, command.size}, *command.shape);
        if (command.texture) painter.quad(command.texture, command.textureArea, {{0, 0}, {1, 1}}, command.color);
        if (command.font) painter.text(*command.font, command.text, command.textStyle);
    }
    if (fresh) pagesInUse_ = atlas_.pageCount();
}

}  // namespace kb
