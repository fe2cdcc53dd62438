#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <stdexcept>

struct SDL_Window;

namespace ys {

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The surface that the game draws on, with an OpenGL ES 3 context that is current from then on. The context outlives
/// it and serves the next one, so that textures and shaders can be kept for the whole process.
class Window {
public:
    enum class Kind {
        OnScreen,
        Offscreen, ///< needs no display
    };

    /// Throws WindowError, with a line for the player, when the machine cannot give one.
    Window(Kind kind, glm::ivec2 size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In real pixels.
    glm::ivec2 pixelSize() const;
    /// In the units of mouse events, which are larger on a dense display.
    glm::ivec2 size() const;
    bool isMinimized() const;

    void setVerticalSync(bool on);
    /// Shows what has been drawn.
    void present();
    /// Waits until all drawing is done.
    void finish();
    /// Writes what has been drawn as a PNG file. Throws FileError.
    void savePicture(const std::filesystem::path& path);

private:
    SDL_Window* _window = nullptr;
    bool _verticalSync = false;
};

} // namespace ys
