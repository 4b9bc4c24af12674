#pragma once

#include "engine/render/gl/device.h"

namespace kb::gl {

/// Somewhere to draw other than the window.
class FrameBuffer {
public:
    struct Format {
        glm::ivec2 size{0, 0};
        bool depth = false;
        int samples = 0;  ///< Above 0 the colours are not a texture, and must be copied out by resolveInto().

        bool operator==(const Format&) const = default;
    };

    /// It is left bound.
    FrameBuffer(Device& device, const Format& format);

    const Format& format() const { return format_; }
    GLuint texture() const { return texture_; }
    /// Binds it, with the viewport over all of it.
    void bind() const;
    /// Draws into another texture of the same size from now on.
    void attach(GLuint colorTexture) const;
    void resolveInto(const FrameBuffer& other) const;
    Picture read() const;

    /// Binds the buffer in `slot`, first replacing it if it is not of that format.
    static FrameBuffer& bind(std::unique_ptr<FrameBuffer>& slot, Device& device, const Format& format);

private:
    Format format_;
    Name name_, texture_, samples_, depth_;
};

}  // namespace kb::gl
