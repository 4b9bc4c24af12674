/*
 * Builds an off-screen target whose colour lands either in a texture or, when samples are asked
 * for, in a multisampled renderbuffer that must be blitted out before it can be sampled. Every
 * format makes all four GL names, but only those it needs get storage. The static bind() lets a
 * caller keep one buffer per slot and rebuild it only when the format changes. Binding also sets
 * the viewport, so drawing can follow at once.
 */
#include "engine/render/gl/frame_buffer.h"

namespace kb::gl {

FrameBuffer::FrameBuffer(Device& device, const Format& format)
    : format_(format),
      name_(device.make(Kind::Framebuffer)),
      texture_(device.make(Kind::Texture)),
      samples_(device.make(Kind::Renderbuffer)),
      depth_(device.make(Kind::Renderbuffer)) {
    bind();
    const auto store = [&](GLuint buffer, GLenum layout, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // With 0 samples this is ordinary storage. Colour and depth must have the same number of
        // samples, or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, layout, format.size.x, format.size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (format.depth) store(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (format.samples > 0) {
        store(samples_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, format.size.x, format.size.y);
        setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        attach(texture_);
    }
}

FrameBuffer& FrameBuffer::bind(std::unique_ptr<FrameBuffer>& slot, Device& device, const Format& format) {
    // The reference returned lasts until a call with another format replaces what the slot holds.
    if (!slot || slot->format() != format) slot = std::make_unique<FrameBuffer>(device, format);
    slot->bind();
    return *slot;
}

void FrameBuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    glViewport(0, 0, format_.size.x, format_.size.y);
}

void FrameBuffer::attach(GLuint colorTexture) const {
    bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
}

void FrameBuffer::resolveInto(const FrameBuffer& other) const {
    const glm::ivec2 size = format_.size;
    // A multisampled source can only be copied one to one, so `other` must have the same size.
    // Afterwards `other` is bound for drawing, but the viewport is unchanged.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.name_);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture FrameBuffer::read() const {
    Picture picture(format_.size.x, format_.size.y);
    bind();
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL returns the bottom row first, so rows are swapped end for end. With 5 rows, 0 changes
    // with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < picture.height / 2; ++y) {
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y + 1), &picture.at(0, picture.height - 1 - y));
    }
    for (Rgba8& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace kb::gl
