/*
 * Joins the canvases, the fingers and the drawing of the interface. Input and drawing each build
 * their own UiStack, after dropping canvases that are gone and fitting the rest to the screen.
 * Input first moves the key fingers, then applies the queued input, then dispatches the fingers.
 * Drawing paints the graphics from back to front out of one shared atlas.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/ui/key_finger.h"
#include "engine/ui/painter.h"

namespace kb {
namespace {

constexpr int kPageSize = 1024;

}  // namespace

UiSystem::UiSystem(Scene& scene)
    : game_(scene.game()), fingers_(*this, game_.input()), atlas_(kPageSize, /*margin=*/1, /*mipmapped=*/false) {}

void UiSystem::add(KeyFinger& finger) {
    keyFingers_.emplace_back(finger);
}

UiStack UiSystem::stack() {
    followScreen();
    std::vector<Canvas*> canvases;
    // followScreen() has just removed the dead references, so none of these is null.
    for (const Ref<Canvas>& canvas : canvases_) canvases.push_back(canvas.get());
    return {std::move(canvases), game_.screenSize()};
}

void UiSystem::handleInput() {
    followScreen();
    moveKeyFingers();
    game_.input().applyQueued();
    fingers_.dispatch();
}

void UiSystem::drawOverlay(Overlay& overlay) {
    // Resizing and animation leave figures behind that will never be drawn again.
    if (atlas_.pageCount() > pagesInUse_ + 1) atlas_.clear();
    const bool fresh = atlas_.pageCount() == 0;

    Painter painter(overlay, atlas_);
    const UiStack shown = stack();
    for (const UiStack::Layer& layer : shown.layers()) {
        if (!layer.graphic) continue;
        const Color tint = layer.tint * layer.graphic->color;
        // Wholly transparent graphics are not painted, so they ask for no room in the atlas.
        if (tint.a <= 0) continue;
        painter.begin({layer.rect->screenMap(), layer.clip, tint, layer.glow});
        layer.graphic->guarded("paint", [&] { layer.graphic->paint(painter, layer.rect->rect()); });
    }
    // Only a drawing that began with an empty atlas shows how many pages are really needed. If
    // that was 2, a third is tolerated, and the atlas is cleared before the drawing that finds 4.
    if (fresh) pagesInUse_ = atlas_.pageCount();
}

void UiSystem::followScreen() {
    std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const Ref<Canvas>& canvas : canvases_) canvas->followScreen();
}

void UiSystem::moveKeyFingers() {
    std::erase_if(keyFingers_, [](const Ref<KeyFinger>& finger) { return !finger; });
    std::vector<KeyFinger*> waiting;
    for (const Ref<KeyFinger>& finger : keyFingers_) {
        // Fingers already down go on first; only idle ones that are running and wanted look for a
        // control.
        if (finger->down()) {
            finger->guarded("key", [&] { finger->advance(); });
        } else if (finger->running() && finger->wanted()) {
            waiting.push_back(finger.get());
        }
    }
    if (waiting.empty()) return;

    // From the top down, so that a key with several controls goes to the one in front.
    const UiStack shown = stack();
    for (auto layer = shown.layers().rbegin(); layer != shown.layers().rend(); ++layer) {
        // Layers without a graphic stand for controls, so each control comes up once and
        // layer->control is set.
        if (layer->graphic) continue;
        for (KeyFinger* finger : waiting) {
            if (&finger->object() != &layer->control->object()) continue;
            // Asked afresh for each candidate, so a finger that went down earlier in this loop
            // already holds its key and its object against those further back.
            const bool taken = std::ranges::any_of(keyFingers_, [&](const Ref<KeyFinger>& other) {
                return other->down() && (other->sharesKeyWith(*finger) || &other->object() == &finger->object());
            });
            if (!taken) finger->tryToPress(shown);
        }
    }
}

}  // namespace kb
