#pragma once

#include <GLES3/gl3.h>
#include <glm/fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// Thin owners of GL objects. They need a current context, so create them only while drawing.
namespace ys::gl {

/// A linked pair of shaders.
class Program {
public:
    /// Compiles two files of assets/shaders; the version line is added and `#include "file"` is expanded.
    /// Throws with the compiler's message.
    Program(std::string_view vertexFile, std::string_view fragmentFile);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const;

    // These act on the program in use, and ignore names that it lacks.
    void set(std::string_view name, int value);
    void set(std::string_view name, float value);
    void set(std::string_view name, const glm::vec2& value);
    void set(std::string_view name, const glm::vec3& value);
    void set(std::string_view name, const glm::vec4& value);
    void set(std::string_view name, const glm::mat4& value);

    using Properties = std::map<std::string, glm::vec4, std::less<>>;
    /// Sets every float and vec4 uniform whose name does not begin with "u": from `own`, else `shared`, else to 0.
    void setProperties(const Properties& own, const Properties& shared);

private:
    struct Uniform {
        GLint location;
        GLenum type;
    };

    GLint location(std::string_view name) const;

    GLuint _id = 0;
    std::map<std::string, Uniform, std::less<>> _uniforms;
};

/// A vertex array with its vertex and index buffers, refilled every frame.
class Buffer {
public:
    explicit Buffer(std::size_t vertexSize);
    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    /// Describes one input of the vertex shader. Integer types are normalised.
    void attribute(GLuint location, int components, GLenum type, std::size_t offset);
    void upload(const void* vertices, std::size_t vertexCount, const std::uint32_t* indices, std::size_t indexCount);
    /// Draws a range of the indices as triangles, and counts it in the frame's statistics.
    void draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    GLuint _array = 0, _vertices = 0, _indices = 0;
    std::size_t _vertexSize;
};

/// A bilinear texture with clamped edges.
class Texture {
public:
    /// `format` is GL_RGBA or GL_RED; `pixels` may be null.
    Texture(int width, int height, GLenum format, const void* pixels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void update(int x, int y, int width, int height, const void* pixels);
    void bind() const;
    GLuint id() const { return _id; }

private:
    GLuint _id = 0;
    GLenum _format;
};

/// An offscreen colour and depth buffer.
class Target {
public:
    /// `samples` above 1 multisamples; such a target has to be blitted before it is read.
    Target(int width, int height, int samples = 0);
    ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    /// Also sets the viewport to all of it.
    void bind() const;
    GLuint id() const { return _framebuffer; }
    /// The colours as a texture; 0 when multisampled.
    GLuint texture() const { return _texture; }
    bool matches(int width, int height, int samples) const {
        return width == _width && height == _height && samples == _samples;
    }

private:
    GLuint _framebuffer = 0, _color = 0, _texture = 0, _depth = 0;
    int _width, _height, _samples;
};

/// Marks the commands given so far, and flushes them, so that one can later ask whether GL has carried them out
/// without waiting for it.
class Fence {
public:
    Fence();
    ~Fence();
    Fence(const Fence&) = delete;
    Fence& operator=(const Fence&) = delete;

    /// Whether the commands before it have ended; never waits.
    bool ended() const;

private:
    GLsync _sync = nullptr;
};

/// For drawing something else in the middle of a pass: switches all tests off, and puts the pass's state back at the
/// end.
class KeepState {
public:
    KeepState();
    ~KeepState();
    KeepState(const KeepState&) = delete;
    KeepState& operator=(const KeepState&) = delete;

private:
    GLint _framebuffer, _program, _texture, _blendSource, _blendTarget, _depthWrite;
    GLint _viewport[4] = {};
    std::pair<GLenum, bool> _switches[4] = {
        {GL_BLEND, {}}, {GL_DEPTH_TEST, {}}, {GL_SCISSOR_TEST, {}}, {GL_STENCIL_TEST, {}}};
};

/// What has been drawn since the frame began.
struct Stats {
    int drawCalls = 0;
    int triangles = 0;
};
Stats& stats();

/// Whether the context rasterises on the processor, where every pixel counts.
bool isSoftware();

} // namespace ys::gl
