#pragma once

#include <memory>
#include <span>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/detail.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace kb::gl {

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Query };

/// Objects that are no longer wanted, waiting until their context is current.
using Litter = std::vector<std::pair<Kind, GLuint>>;

/// Owns an OpenGL object. It may be destroyed at any time, even after its context.
class Name {
public:
    Name(Kind kind, const std::shared_ptr<Litter>& litter);
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name();

    operator GLuint() const { return id_; }
    bool belongsTo(const std::shared_ptr<Litter>& litter) const { return litter_.lock() == litter; }

private:
    Kind kind_;
    GLuint id_ = 0;
    std::weak_ptr<Litter> litter_;
};

/// The shaders' input locations.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor };

/// One context's copies of meshes and textures. Each is sent when it is first used, and again after a change.
class Device {
public:
    DrawStats stats;

    explicit Device(bool accelerated);

    Name make(Kind kind) { return {kind, litter_}; }
    /// Whether the object is of this device's context.
    bool owns(const Name& name) const { return name.belongsTo(litter_); }
    /// Frees the objects whose owners have gone.
    void sweep();

    /// On the device a texture's colours are multiplied by its alpha, so that filtering leaves no fringes.
    GLuint bind(int unit, const Texture& texture, Filter filter, bool mayRepeat = true);
    void draw(const Mesh& mesh, std::size_t slot);
    void count(std::size_t corners);

private:
    std::shared_ptr<Litter> litter_ = std::make_shared<Litter>();
    bool accelerated_;
    float anisotropy_ = 1;
    std::size_t unflushedCorners_ = 0;
};

/// Tells the bound vertex array where an attribute lies in the bound buffer.
void describe(Attribute attribute, int count, GLenum type, std::size_t stride, std::size_t offset);
/// Sets how the bound texture is read.
void setSampling(GLenum minify, GLenum wrap);

}  // namespace kb::gl
