// Keeps the frame that OpenGL shows in a texture, and fetches it on request.
#include "engine/platform/gl_shown_frame.h"

namespace platform {

namespace {

// Binds a texture for as long as it lives.
class BoundTexture {
public:
    explicit BoundTexture(GLuint texture) {
        glfunc.glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous_);
        glfunc.glBindTexture(GL_TEXTURE_2D, texture);
    }
    ~BoundTexture() { glfunc.glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous_)); }
    BoundTexture(const BoundTexture&) = delete;
    BoundTexture& operator=(const BoundTexture&) = delete;

private:
    GLint previous_ = 0;
};

}  // namespace

void GlShownFrame::keep(Size size) {
    const bool first = texture_ == 0;
    if (first) glfunc.glGenTextures(1, &texture_);
    const BoundTexture bound(texture_);
    if (first) {
        // The layout that window buffers have, which makes the copy quickest.
        glfunc.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        rgb_bytes_ = size_t{3} * size.width * size.height;
    }
    glfunc.glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.width, size.height);
}

bool GlShownFrame::read(std::span<uint8_t> rgb) const {
    if (texture_ == 0 || rgb.size() != rgb_bytes_) return false;
    const BoundTexture bound(texture_);
    glfunc.glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glfunc.glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return true;
}

void GlShownFrame::release() {
    if (texture_ != 0) glfunc.glDeleteTextures(1, &texture_);
    texture_ = 0;
}

}  // namespace platform
