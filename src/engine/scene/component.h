#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/scene_object.h"

namespace ys {

class Collider;
class Fields;
struct Collision;

/// Behaviour attached to a scene object. Its life: onLoaded, onAwake (when its object is first active), onEnable,
/// onStart (before its first step), the steps, onDisable, onDestroy. An error ends only the callback that threw it.
/// A class that content may name says REGISTER(Class) in its .cpp file.
class Component : public Object {
public:
    /// Declares what content sets and a copy keeps. A subclass calls its base's first.
    virtual void fields(Fields&) {}

    /// Not yet available in the constructor.
    SceneObject& object() const { return *_object; }
    bool hasTag(std::string_view tag) const { return _object->hasTag(tag); }

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// True between onEnable and onDisable.
    bool activeAndEnabled() const { return _live; }

    template <class T>
    Handle<T> getComponent() const {
        return _object->getComponent<T>();
    }
    template <class T>
    Handle<T> getComponentInChildren(Search search = Search::Active) const {
        return _object->getComponentInChildren<T>(search);
    }
    template <class T>
    Handle<T> getComponentInParent() const {
        return _object->getComponentInParent<T>();
    }
    template <class T>
    std::vector<Handle<T>> getComponentsInChildren(Search search = Search::Active) const {
        return _object->getComponentsInChildren<T>(search);
    }

    /// Runs it up to its first wait. It dies when the object is deactivated, but not when the component is disabled;
    /// on an inactive object it does not start, with a warning.
    RoutineHandle start(Routine routine);
    void stopAllRoutines();

    /// Removes only this component, as SceneObject::destroy does an object.
    void destroyComponent(float delay = 0);
    void destroyComponentImmediately();

    // Contacts, delivered by physics; they reach disabled components too.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}

protected:
    /// Lower goes first, in waking, starting and every step. Equals keep the order of the hierarchy when they wake, and
    /// afterwards the order in which they were enabled.
    virtual int executionOrder() const { return 0; }

    /// The whole tree has its fields and its parent. Also runs on inactive objects and on a template's own objects, so
    /// it must touch nothing outside its tree.
    virtual void onLoaded() {}
    virtual void onAwake() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onDisable() {}
    /// Only after onAwake. Handles to it and to whatever dies with it are still good.
    virtual void onDestroy() {}

    // For components that have woken, on active objects.
    virtual void onFocus(bool /*focused*/) {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}
    virtual void onLowMemory() {}

    // Changes of the hierarchy, told also to components that have not woken.
    /// This object or one above it has a new parent.
    virtual void onParentChanged() {}
    /// A child was added, removed, moved or switched on or off.
    virtual void onChildrenChanged() {}

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class RoutineScheduler;
    friend class TreeBuilder;
    friend class TreeCloner;

    enum Step : std::uint8_t { FixedStep, FrameStep, LateStep, StepCount };

    // The steps. Reaching one of these defaults takes the component off that step's list, so they are private: override
    // them, and call a base class's only where it has one.
    virtual void onFixedUpdate() { _idleSteps |= 1 << FixedStep; }
    virtual void onUpdate() { _idleSteps |= 1 << FrameStep; }
    virtual void onLateUpdate() { _idleSteps |= 1 << LateStep; }

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _dying = false;
    std::uint8_t _idleSteps = 0;
    /// Counts the times it was enabled, which tells stale entries of the step lists from the current one.
    std::uint32_t _enableCount = 0;
    /// Routines started under an earlier value are dead.
    std::uint32_t _routineEpoch = 0;
};

} // namespace ys
