#pragma once

#include "engine/core/engine.h"
#include "engine/scene/component.h"

namespace ys {

/// Takes components through their lives: waking, enabling, the steps and destruction.
class Lifecycle : public System {
public:
    /// Brings an object and all below it in line with its own switch and its parent's state.
    void refreshActive(SceneObject& object);
    /// Tells a finished tree that it is loaded, then wakes it if it is active.
    void finishTree(SceneObject& top);
    void attach(Component& component);
    void refreshEnabled(Component& component);

    void startPending();
    void fixedUpdate();
    void update();
    void lateUpdate();

    void destroyLater(Object& target, float delay);
    void destroyDue();
    void destroyNow(SceneObject& object);
    void destroyNow(Component& component);
    /// Keeps memory that running code may still use until freeDestroyed().
    void bury(std::unique_ptr<Object> object) { _graveyard.push_back(std::move(object)); }
    void freeDestroyed();

    void notifyFocus(bool focused);
    void notifyLowMemory();
    void notifyQuit();

private:
    struct StepEntry {
        Handle<Component> component;
        std::uint32_t enableCount;
        int order;
    };
    struct StepList {
        std::vector<StepEntry> entries;
        /// Joins `entries` before the next run.
        std::vector<StepEntry> added;
    };
    struct Doomed {
        Handle<Object> target;
        double time;
    };
    using Components = std::vector<Handle<Component>>;

    static void spreadActive(SceneObject& object, bool active, Components& affected);
    static void sortByOrder(Components& components);
    static Components awakeComponents();
    static void expireTree(SceneObject& object);
    static void wake(Component& component);
    static void sayFarewell(Component& component);
    void enlist(Component& component);
    void runStep(Component::Step step, void (Component::*callback)());

    Components _unstarted;
    StepList _steps[Component::StepCount];
    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Object>> _graveyard;
};

} // namespace ys
