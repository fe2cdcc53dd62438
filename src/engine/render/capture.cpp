/*
 * Draws a camera into a texture, reads that back through a temporary framebuffer, and can encode
 * the pixels as a PNG. The framebuffer bound for reading is put back afterwards, so that later GL
 * code finds it unchanged.
 */
#include "engine/render/capture.h"

#include "engine/render/frame.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

namespace ys {

SpritePixels captureCamera(const Camera& camera, int width, int height) {
    SpritePixels picture{std::max(width, 1), std::max(height, 1)};
    const std::size_t stride = std::size_t(picture.width) * 4;
    picture.rgba.resize(stride * picture.height);
    const unsigned texture = drawCamera(camera, width, height);

    GLint previous = 0;
    GLuint framebuffer = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // GL counts rows from the bottom and the picture from the top: with a height of 4, row 0 reads
    // y 3.
    for (int row = 0; row < picture.height; ++row)
        glReadPixels(0, picture.height - 1 - row, picture.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &picture.rgba[row * stride]);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, previous);
    glDeleteFramebuffers(1, &framebuffer);
    return picture;
}

std::string encodePng(const SpritePixels& picture) {
    std::string file;
    // The library takes a plain function pointer, so the lambda captures nothing and gets the
    // string through its first argument.
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    stbi_write_png_to_func(append, &file, picture.width, picture.height, 4, picture.rgba.data(), 0);
    return file;
}

} // namespace ys
