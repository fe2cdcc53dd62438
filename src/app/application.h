#pragma once

#include "app/options.h"

#include <memory>
#include <stdexcept>

namespace ys {

class Engine;
class LogFile;

/// An option, or a file or folder that one names, is unusable.
struct LaunchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One launch of the game, as the window, the driver and the tests all run it: the data folder, settings, remote
/// values, clock, seed and engine. It neither draws nor waits.
class Application {
public:
    /// Throws LaunchError.
    explicit Application(const Options& options);
    /// Quits as closing the window does: the game is told, and whatever is unsaved is written.
    ~Application();

    /// Loads the first scene. Until then, settings and remote values can still be changed.
    void start();
    void frame(double seconds);
    void setFocus(bool focused);

private:
    std::string _firstScene;
    std::unique_ptr<LogFile> _logFile;
    std::unique_ptr<Engine> _engine;
};

} // namespace ys
