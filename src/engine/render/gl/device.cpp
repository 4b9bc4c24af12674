/*
 * Keeps the GPU's copies of textures and meshes and draws with them. Each texture or mesh carries
 * its copy in a slot, and bind and draw send the data again only when its version differs from the
 * copy's. Names of dead copies collect in a litter list that the device owns, and sweep frees
 * them. The GL calls act on the current context, so this device's must be current for everything
 * but the destruction of a Name.
 */
#include "engine/render/gl/device.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include <GLES2/gl2ext.h>

namespace kb::gl {
namespace {

constexpr float kMostAnisotropy = 8;
// A software rasteriser sorts triangles on the calling thread and fills pixels on the others, but only once flushed.
// Flushing now and then lets the two overlap.
constexpr std::size_t kCornersPerFlush = 3 * 5000;

struct Lifetime {
    void (*make)(GLsizei, GLuint*);
    void (*free)(GLsizei, const GLuint*);
};

/// In the order of Kind.
constexpr Lifetime kLifetimes[] = {
    {glGenBuffers, glDeleteBuffers},           {glGenVertexArrays, glDeleteVertexArrays},
    {glGenTextures, glDeleteTextures},         {glGenRenderbuffers, glDeleteRenderbuffers},
    {glGenFramebuffers, glDeleteFramebuffers}, {glGenQueries, glDeleteQueries},
};

struct TextureCopy : GpuCopy {
    explicit TextureCopy(Device& device) : name(device.make(Kind::Texture)) {}

    /// Each level is made here rather than by the driver: a software rasteriser compiles a filter for every new shape
    /// of texture that it makes mipmaps of, which can stall a frame for some 70 ms.
    void send(const Texture& texture) {
        const Picture& picture = texture.picture();
        Picture level(picture.width, picture.height);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // The device takes the bottom row first, and a Picture has its top row first.
                Rgba8 pixel = picture.at(x, picture.height - 1 - y);
                // Colours are multiplied by alpha, so that filtering does not draw in the colour
                // of clear texels. A channel of 200 at alpha 128 becomes 100. Blending has to
                // expect colours in this form.
                for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * pixel.a / 255;
                level.at(x, y) = pixel;
            }
        }
        mipmapped = texture.mipmapped;
        for (int index = 0;; ++index) {
            glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.pixels.data());
            // A mipmapped texture needs every level down to 1 by 1, or the device treats it as
            // incomplete.
            if (!mipmapped || (level.width == 1 && level.height == 1)) break;
            level = level.halved();
        }
    }

    GLenum minification(Filter filter) const {
        // With level 0 alone, a filter that reads mipmaps would make the texture incomplete.
        if (!mipmapped) return GL_LINEAR;
        return filter == Filter::Bilinear ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    }

    Name name;
    // Stands for nothing sent yet, so a texture's own version has to differ from 0 to be sent at
    // its first bind.
    unsigned version = 0;
    bool mipmapped = false;
    // What was last set on the device's texture; empty when it has to be set again.
    std::optional<std::pair<Filter, bool>> sampling;
};

struct MeshCopy : GpuCopy {
    explicit MeshCopy(Device& device)
        : name(device.make(Kind::VertexArray)),
          vertices(device.make(Kind::Buffer)),
          indices(device.make(Kind::Buffer)) {
        // The vertex array remembers the index buffer and, for each attribute, the vertex buffer
        // bound when it was described. The names stay for the life of the copy and send replaces
        // only their contents, so this is done once.
        glBindVertexArray(name);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        describe(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        describe(kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
        describe(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
        describe(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    }

    void send(const Mesh& mesh) {
        // The vertex array does not restore this binding when it is bound, so it is set again. The
        // index buffer does come with it, which is why the array must be bound before send.
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices()).size_bytes(), mesh.vertices().data(), GL_STATIC_DRAW);
        // Up to 65,534 vertices the largest index is 65,533, which fits 16 bits and stays clear of
        // 65,535, the value that can mean a restart.
        const bool small = mesh.vertices().size() < std::numeric_limits<GLushort>::max();
        indexType = small ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
        small ? sendIndices<GLushort>(mesh) : sendIndices<GLuint>(mesh);
    }

    template <class Index>
    void sendIndices(const Mesh& mesh) {
        std::vector<Index> all;
        slotOffsets.clear();
        for (const Mesh::Indices& slot : mesh.slots()) {
            // All slots share one buffer, each starting where the last ended. Slots of 6 and 3
            // short indices start at bytes 0 and 12.
            slotOffsets.push_back(all.size() * sizeof(Index));
            all.insert(all.end(), slot.begin(), slot.end());
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, all.size() * sizeof(Index), all.data(), GL_STATIC_DRAW);
    }

    Name name, vertices, indices;
    unsigned version = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
    std::vector<std::size_t> slotOffsets;  ///< bytes
};

/// The copy in the slot; a new one if there is none, or if it is another game's.
template <class Copy>
Copy& copyIn(GpuSlot& slot, Device& device, const std::shared_ptr<Litter>& litter) {
    // The litter list tells devices apart. Replacing a copy destroys its names, which go to the
    // litter of the device that made them. The cast relies on a slot holding only one type of
    // copy.
    if (!slot.copy || !static_cast<Copy&>(*slot.copy).name.belongsTo(litter)) {
        slot.copy = std::make_unique<Copy>(device);
    }
    return static_cast<Copy&>(*slot.copy);
}

}  // namespace

Name::Name(Kind kind, const std::shared_ptr<Litter>& litter) : kind_(kind), litter_(litter) {
    kLifetimes[static_cast<int>(kind)].make(1, &id_);
}

Name::~Name() {
    // Makes no GL call, so a texture or mesh may die while another context is current. If the
    // device has gone, and its litter with it, nothing is left to do.
    if (const auto litter = litter_.lock()) litter->emplace_back(kind_, id_);
}

Device::Device(bool accelerated) : accelerated_(accelerated) {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // A software rasteriser's anisotropic filter takes seconds, or minutes, over a road that runs to the horizon.
    if (accelerated && extensions.find("GL_EXT_texture_filter_anisotropic") != std::string_view::npos) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &anisotropy_);
        anisotropy_ = std::min(anisotropy_, kMostAnisotropy);
    }
}

void Device::sweep() {
    // The list is emptied as it is taken. The ids mean something only in this device's context,
    // and in another they could free unrelated objects.
    for (const auto& [kind, id] : std::exchange(*litter_, {})) kLifetimes[static_cast<int>(kind)].free(1, &id);
}

GLuint Device::bind(int unit, const Texture& texture, Filter filter, bool mayRepeat) {
    auto& copy = copyIn<TextureCopy>(texture.gpu(), *this, litter_);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // The texture is bound before this, since both sending and setting the sampling work on
    // whatever the active unit holds.
    if (std::exchange(copy.version, texture.version()) != texture.version()) {
        copy.send(texture);
        texture.sent();
        // The new picture may have gained or lost its mipmaps, which changes the right filter.
        copy.sampling.reset();
    }
    const std::pair sampling(filter, mayRepeat && texture.repeats);
    if (std::exchange(copy.sampling, sampling) != sampling) {
        setSampling(copy.minification(filter), sampling.second ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        if (anisotropy_ > 1) {
            // The setting stays with the texture, so it has to be put back to 1 when another
            // filter follows.
            const bool wanted = filter == Filter::Anisotropic && copy.mipmapped;
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, wanted ? anisotropy_ : 1);
        }
    }
    return copy.name;
}

void Device::draw(const Mesh& mesh, std::size_t slot) {
    auto& copy = copyIn<MeshCopy>(mesh.gpu(), *this, litter_);
    glBindVertexArray(copy.name);
    if (std::exchange(copy.version, mesh.version()) != mesh.version()) copy.send(mesh);
    const std::size_t corners = mesh.slots()[slot].size();
    // With an index buffer bound, the pointer is an offset in bytes into it.
    glDrawElements(GL_TRIANGLES, corners, copy.indexType, reinterpret_cast<void*>(copy.slotOffsets[slot]));
    count(corners);

    unflushedCorners_ += corners;
    // Draws of 6000 corners each reach 18,000 at the third, over the limit of 15,000, and flush
    // there.
    if (!accelerated_ && unflushedCorners_ > kCornersPerFlush) {
        unflushedCorners_ = 0;
        glFlush();
    }
}

void Device::count(std::size_t corners) {
    stats.triangles += static_cast<int>(corners / 3);
    ++stats.drawCalls;
}

void describe(Attribute attribute, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1. The
    // attribute reads from the array buffer bound at this moment.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, reinterpret_cast<void*>(offset));
}

void setSampling(GLenum minify, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    // Enlarging never reads mipmaps, so plain linear suits every Filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace kb::gl
