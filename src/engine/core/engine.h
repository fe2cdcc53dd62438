#pragma once

#include "engine/core/signal.h"

#include <memory>
#include <typeinfo>

namespace ys {

/// The points of a frame at which systems run, in order.
enum class Phase {
    Input,        ///< first of all: devices and the network are polled
    Events,       ///< pointer events reach the interface
    Physics,      ///< once for each physics step, after the components' onFixedUpdate
    Animation,    ///< after onUpdate and the routines
    Tweens,       ///< just before onLateUpdate
    Cameras,      ///< after onLateUpdate
    Presentation, ///< layout, particles and sound settle for drawing
};

/// State that lasts for one launch, and may take part in the frame. Made by the first systemOf<T>() call.
class System {
public:
    virtual ~System() = default;
    virtual void run(Phase) {}
};

/// One launch of the game: the scenes, the clocks and the systems. Only one exists at a time. It does not draw and
/// does not wait; whoever owns it calls frame().
class Engine {
public:
    Engine();
    /// Destroys every scene, then the systems.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    /// Runs one frame that lies `seconds` of real time after the last.
    void frame(float seconds);

    /// Tells the components; losing focus also pauses, as on a phone.
    void setFocus(bool focused);
    bool focused() const { return _focused; }
    /// Tells the handlers of `lowMemory`, then the components.
    void notifyLowMemory();
    /// For the whole process, whatever the scene holds.
    static Signal<>& lowMemory();
    /// Tells the components once that the game is closing.
    void quit();
    bool quitting() const { return _quitting; }

    /// Runs `action` at the start of the next frame.
    void post(Action action);

    /// What the game asks of the frame limiter.
    int targetFrameRate = 60;
    bool verticalSync = false;

private:
    template <class T>
    friend T& systemOf();
    void adopt(std::unique_ptr<System> system, System** slot);
    void run(Phase phase);
    void runPhysicsSteps();

    struct OwnedSystem {
        std::unique_ptr<System> system;
        System** slot;
    };
    std::vector<OwnedSystem> _systems;
    std::vector<Action> _posted;
    bool _focused = true;
    bool _quitting = false;
};

/// The running engine's one T. Within a phase, systems run in the order of their first use.
template <class T>
T& systemOf() {
    static System* slot = nullptr;
    if (!slot) Engine::current().adopt(std::make_unique<T>(), &slot);
    return static_cast<T&>(*slot);
}

} // namespace ys
