#pragma once

#include <memory>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/text_layout.h"

namespace kb {

class MeshRenderer;

struct TextMeshStyle {
    TextStyle text{.size = 0.3f, .bold = true};  ///< In metres. Its outline and shadow are not drawn.
    Vec2 box{0, 0};      ///< Metres round the object's origin to fit the text into; 0 leaves that axis free.
    bool glows = false;  ///< Keeps its colour in any light, as a shop sign does at night.
};

/// Words in the world, in the object's xy plane, read looking along its z axis. They may lie exactly on a surface.
/// Colour is in the vertices, so all texts share a few materials and merge as static scenery. See addTextMesh.
class TextMesh : public Component {
public:
    TextMesh(MeshRenderer& renderer, const TextMeshStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextMeshStyle& style() const { return style_; }
    MeshRenderer& renderer() const;

private:
    struct Lettering;
    void build();

    Ref<MeshRenderer> renderer_;
    TextMeshStyle style_;
    std::string text_;
    std::shared_ptr<Lettering> lettering_;
};

/// Gives the object a MeshRenderer and the TextMesh that fills it.
TextMesh& addTextMesh(Object& object, std::string text, const TextMeshStyle& style = {});

}  // namespace kb
