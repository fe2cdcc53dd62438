/*
 * Wraps OpenGL ES objects in owners whose constructors create them and whose destructors delete
 * them, and keeps two tallies: shaders compiled since launch and what has been drawn this frame. A
 * program is compiled, linked and asked for its uniforms once, so that later settings are map
 * lookups followed by a GL call on the program in use. Buffers describe their attributes, then are
 * filled, then drawn by index range. Most calls here work by binding, so constructing or updating
 * an object changes the caller's bindings; KeepState puts a chosen part of that state back.
 */
#include "engine/render/gl.h"

#include "engine/render/frame.h"
#include "engine/render/shader_files.h"

#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>

namespace ys {
namespace {
// Counts single stages, not programs, so each Program that builds adds two.
int compiledShaders = 0;
} // namespace

int compiledShaderCount() {
    return compiledShaders;
}
} // namespace ys

namespace ys::gl {
namespace {

void attachShader(GLuint program, GLenum stage, std::string_view file) {
    const std::string source = "#version 300 es\nprecision highp float;\n#line 1\n" + shaderSource(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    ++compiledShaders;
    glAttachShader(program, shader);
    glDeleteShader(shader); // it lasts as long as the program
    GLint compiled = GL_FALSE;
    // The status can still be asked for after the deletion, because a shader attached to a program
    // is only marked for deleting.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    throw std::runtime_error("assets/shaders/" + std::string(file) + ": " + message);
}

// Leaves the new texture bound, which the callers rely on: they give it storage straight
// afterwards without binding it again. The minifying filter has to be set because GL's default
// wants mipmaps, and a texture with a single level would then count as incomplete.
GLuint makeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

// Attaches to whichever framebuffer is bound, so the target must be bound first. A sample count of
// 0 gives ordinary storage.
GLuint attachRenderbuffer(GLenum attachment, GLenum format, int width, int height, int samples) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, id);
    return id;
}

GLint integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

} // namespace

Program::Program(std::string_view vertexFile, std::string_view fragmentFile) : _id(glCreateProgram()) {
    attachShader(_id, GL_VERTEX_SHADER, vertexFile);
    attachShader(_id, GL_FRAGMENT_SHADER, fragmentFile);
    glLinkProgram(_id);
    GLint linked = GL_FALSE, count = 0;
    char text[1024] = "";
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (!linked) {
        glGetProgramInfoLog(_id, sizeof text, nullptr, text);
        throw std::runtime_error("assets/shaders/" + std::string(fragmentFile) + ": " + text);
    }
    // The names and types are read back from GL, so the map holds just the uniforms that survived
    // linking; one that the shaders declare but never use is missing from it.
    glGetProgramiv(_id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_id, GLuint(i), sizeof text, nullptr, &size, &type, text);
        _uniforms.emplace(text, Uniform{glGetUniformLocation(_id, text), type});
    }
}

Program::~Program() {
    // A program in use outlives its deletion, and the context outlives the launch: the next one would restore it.
    if (integer(GL_CURRENT_PROGRAM) == GLint(_id)) glUseProgram(0);
    glDeleteProgram(_id);
}

void Program::use() const {
    glUseProgram(_id);
}

// GL silently ignores a value set at location -1, which is how a setting that a shader lacks does
// no harm.
GLint Program::location(std::string_view name) const {
    const auto found = _uniforms.find(name);
    return found == _uniforms.end() ? -1 : found->second.location;
}

void Program::set(std::string_view name, int value) {
    glUniform1i(location(name), value);
}

void Program::set(std::string_view name, float value) {
    glUniform1f(location(name), value);
}

void Program::set(std::string_view name, const glm::vec2& value) {
    glUniform2fv(location(name), 1, glm::value_ptr(value));
}

void Program::set(std::string_view name, const glm::vec3& value) {
    glUniform3fv(location(name), 1, glm::value_ptr(value));
}

void Program::set(std::string_view name, const glm::vec4& value) {
    glUniform4fv(location(name), 1, glm::value_ptr(value));
}

void Program::set(std::string_view name, const glm::mat4& value) {
    glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::setProperties(const Properties& own, const Properties& shared) {
    for (const auto& [name, uniform] : _uniforms) {
        // Names with "u" are set one by one through set(), so they must not be reset to 0 here.
        if (name.starts_with('u')) continue;
        const auto& source = own.contains(name) ? own : shared;
        const glm::vec4 value = source.contains(name) ? source.at(name) : glm::vec4(0);
        // Other types, such as samplers, are left as they are. A float takes the first component,
        // so a property stored as (0.5, 0, 0, 0) arrives as 0.5.
        if (uniform.type == GL_FLOAT) glUniform1f(uniform.location, value.x);
        if (uniform.type == GL_FLOAT_VEC4) glUniform4fv(uniform.location, 1, glm::value_ptr(value));
    }
}

Buffer::Buffer(std::size_t vertexSize) : _vertexSize(vertexSize) {
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
}

Buffer::~Buffer() {
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

// The vertex array remembers the buffer bound at this moment, so the vertex buffer is bound first,
// and the description outlasts later uploads. Integer types are scaled: an unsigned byte of 255
// reaches the shader as 1.0.
void Buffer::attribute(GLuint location, int components, GLenum type, std::size_t offset) {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, GLsizei(_vertexSize),
                          reinterpret_cast<const void*>(offset));
}

void Buffer::upload(const void* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                    std::size_t indexCount) {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCount * _vertexSize), vertices, GL_STREAM_DRAW);
    // The index binding belongs to the vertex array, so that array must be bound by now, or
    // another one's indices would be replaced.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexCount * sizeof *indices), indices, GL_STREAM_DRAW);
}

void Buffer::draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(_array);
    // GL wants the start in bytes: index 6 begins at byte 24, and 6 indices from there count as
    // two triangles.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++stats().drawCalls;
    stats().triangles += int(indexCount / 3);
}

Texture::Texture(int width, int height, GLenum format, const void* pixels) : _id(makeTexture()), _format(format) {
    // Rows are packed tightly. With GL's default alignment of 4, a GL_RED picture 5 pixels wide
    // would be read as 8 bytes to a row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
}

Texture::~Texture() {
    glDeleteTextures(1, &_id);
}

void Texture::update(int x, int y, int width, int height, const void* pixels) {
    bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, _format, GL_UNSIGNED_BYTE, pixels);
}

void Texture::bind() const {
    glBindTexture(GL_TEXTURE_2D, _id);
}

// The new framebuffer and its viewport stay bound afterwards. Colour goes to a renderbuffer or a
// texture, never both, and the depth buffer takes the same sample count because a framebuffer with
// differing counts is incomplete.
Target::Target(int width, int height, int samples) : _width(width), _height(height), _samples(samples) {
    glGenFramebuffers(1, &_framebuffer);
    bind();
    if (samples > 1) {
        _color = attachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    } else {
        _texture = makeTexture();
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }
    _depth = attachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);
}

// Either the colour renderbuffer or the texture is still 0 here, and GL ignores 0 when deleting.
Target::~Target() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_color);
    glDeleteRenderbuffers(1, &_depth);
    glDeleteTextures(1, &_texture);
}

void Target::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _width, _height);
}

// Without the flush the fence might stay in the command queue, and asking with no waiting time
// could then go on answering "not yet".
Fence::Fence() : _sync(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) {
    glFlush();
}

Fence::~Fence() {
    glDeleteSync(_sync);
}

// A timeout of 0 makes this a mere question. A failed wait also counts as ended, so that a caller
// who keeps asking is not held up for ever.
bool Fence::ended() const {
    return glClientWaitSync(_sync, 0, 0) != GL_TIMEOUT_EXPIRED;
}

// The state is read before anything is switched off. Bindings not listed here, such as the vertex
// array, are not put back.
KeepState::KeepState()
    : _framebuffer(integer(GL_DRAW_FRAMEBUFFER_BINDING)), _program(integer(GL_CURRENT_PROGRAM)),
      _texture(integer(GL_TEXTURE_BINDING_2D)), _blendSource(integer(GL_BLEND_SRC_RGB)),
      _blendTarget(integer(GL_BLEND_DST_RGB)), _depthWrite(integer(GL_DEPTH_WRITEMASK)) {
    glGetIntegerv(GL_VIEWPORT, _viewport);
    for (auto& [name, on] : _switches) {
        on = glIsEnabled(name);
        glDisable(name);
    }
}

KeepState::~KeepState() {
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(_framebuffer));
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    glUseProgram(GLuint(_program));
    glBindTexture(GL_TEXTURE_2D, GLuint(_texture));
    glBlendFunc(GLenum(_blendSource), GLenum(_blendTarget));
    glDepthMask(GLboolean(_depthWrite));
    for (const auto& [name, on] : _switches) (on ? glEnable : glDisable)(name);
}

// The counts only grow until drawFrame() sets them back to zero, so it must do that before a
// frame's first draw.
Stats& stats() {
    static Stats counts;
    return counts;
}

// llvmpipe and softpipe are Mesa's processor renderers. Without a name from GL the answer is
// false.
bool isSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
}

} // namespace ys::gl
