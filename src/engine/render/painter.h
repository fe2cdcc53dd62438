#pragma once

#include "engine/core/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

#include <optional>

namespace ys {

class Sky;

/// Turns draw lists into GL calls. It is made by the first frame that is drawn, and compiles every shader then.
class Painter : public System {
public:
    static constexpr int sampleCount = 4; // of a smooth picture
    Painter();

    /// Draws into the bound framebuffer, over the sky or, when there is one, a plain background.
    void paint(const DrawList& list, const Sky& sky, std::optional<Color> background);
    /// The same, anti-aliased, into a target of its own, which it returns bound. The colours are premultiplied.
    gl::Target& paintSmoothly(const DrawList& list, const Sky& sky, std::optional<Color> background, glm::ivec2 size,
                              std::optional<gl::Target>& result);
    /// The two halves of that: painting into a multisampled target, and turning it into a plain one, which waits
    /// for the painting to end.
    const gl::Target& paintSamples(const DrawList& list, const Sky& sky, std::optional<Color> background,
                                   glm::ivec2 size, std::optional<gl::Target>& samples);
    static gl::Target& resolve(const gl::Target& samples, glm::ivec2 size, std::optional<gl::Target>& result);
    /// Covers the viewport with a target's colours.
    void copy(const gl::Target& source);

    /// A driver may put off compiling until a shader first draws into a kind of target. Each call draws nothing with
    /// one more of them, so that all are ready while the game still loads, and the first frame need not wait.
    void warmUp();

private:
    void paintSky(const View& view, const Sky& sky);
    void paintBatch(const DrawList::Batch& batch);

    std::map<std::string, gl::Program, std::less<>> _surfaces;
    gl::Program _skyProgram{"sky.vert", "sky.frag"};
    gl::Program _copyProgram{"screen.vert", "copy.frag"};
    gl::Buffer _world{sizeof(Vertex)}, _sky{sizeof(Vertex)}, _screen{sizeof(Vertex)};
    std::vector<std::uint32_t> _skyIndices;
    int _warmedUp = 0;
    std::map<std::pair<int, int>, gl::Target> _multisampled; // by size
};

} // namespace ys
