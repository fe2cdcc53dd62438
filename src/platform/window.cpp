#include "platform/window.h"

#include "platform/files.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <fstream>
#include <utility>
#include <vector>

namespace ys {
namespace {

SDL_GLContext context = nullptr;

[[noreturn]] void fail(const std::string& problem) {
    throw WindowError(problem + " (" + SDL_GetError() + ")");
}

/// The context's EGL display, where SDL draws through EGL, as its offscreen driver does.
EGLDisplay display = EGL_NO_DISPLAY;

/// Keeps every library that is loaded now loaded until the process ends.
void keepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

/// Ends GL as the process ends, so that the software renderer's threads (a few dozen, idle) are joined by then: the
/// leak checker of the sanitizer build stops and reads every thread still alive at exit. The driver stays loaded, so
/// that what it still holds is not taken for a leak.
void endGl() {
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (display == EGL_NO_DISPLAY) return;
    keepLibrariesLoaded();
    eglTerminate(std::exchange(display, EGL_NO_DISPLAY));
}

void startVideo(Window::Kind kind) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (kind == Window::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody would read the quit event
    }
    // Left to itself, SDL would end up with a driver that shows nothing.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display is available; start the game from a desktop");
    std::atexit(endGl);

    if (SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES) != 0 ||
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3) != 0 ||
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0) != 0 || SDL_GL_LoadLibrary(nullptr) != 0)
        fail("OpenGL ES 3.0 is not available");
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

} // namespace

Window::Window(Kind kind, glm::ivec2 size) {
    startVideo(kind);
    _window = SDL_CreateWindow("Yearshot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) fail("cannot open a window");
    const bool first = !context;
    if (first) context = SDL_GL_CreateContext(_window);
    if (!context || SDL_GL_MakeCurrent(_window, context) != 0) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(_window);
        throw WindowError("OpenGL ES 3.0 is not available (" + reason + ")");
    }
    if (first) display = eglGetCurrentDisplay(); // none where SDL draws through GLX
    SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
    SDL_DestroyWindow(_window);
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    return pixels;
}

glm::ivec2 Window::size() const {
    glm::ivec2 points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    return points;
}

bool Window::isMinimized() const {
    return SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED;
}

void Window::setVerticalSync(bool on) {
    if (std::exchange(_verticalSync, on) != on) SDL_GL_SetSwapInterval(on);
}

void Window::present() {
    SDL_GL_SwapWindow(_window);
}
void Window::finish() {
    glFinish();
}

void Window::savePicture(const std::filesystem::path& path) {
    const glm::ivec2 pixels = pixelSize();
    std::vector<unsigned char> rgba(std::size_t(pixels.x) * pixels.y * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) rgba[alpha] = 255;

    std::error_code ignored; // a missing folder shows when the file is written
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    const auto append = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    stbi_flip_vertically_on_write(true);
    const bool encoded = stbi_write_png_to_func(append, &file, pixels.x, pixels.y, 4, rgba.data(), 0);
    stbi_flip_vertically_on_write(false);
    if (!encoded || !file.flush()) throw FileError("cannot write " + path.string());
}

} // namespace ys
