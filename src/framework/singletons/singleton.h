#pragma once

#include "framework/events/behaviour.h"

#include <typeinfo>

namespace ys {

/// Execution orders of the boot scene's services, which wake before everything that relies on them.
namespace BootOrder {
inline constexpr int Bus = -3000;
inline constexpr int Application = -2000;
inline constexpr int Save = -1000;
} // namespace BootOrder

/// What the two single-instance bases share, kept out of their templates.
class RootSingleton : public Behaviour {
protected:
    /// The registration of one class.
    struct Slot {
        const std::type_info& type;
        bool (*matches)(Component&);
        bool persistent;
        Handle<RootSingleton> _instance;
        bool _isDestroyed = false;
    };

    static RootSingleton* resolve(Slot& slot) {
        RootSingleton* registered = slot._instance;
        return registered && !slot._isDestroyed ? registered : lookUp(slot);
    }
    void wake(Slot& slot);

private:
    static RootSingleton* lookUp(Slot& slot);

    /// It was registered by a lookup, before it woke.
    bool _isSelfCreated = false;
};

/// A component of which one exists, reached through `T::instance()`. That is empty when no active object carries one,
/// and once the game quits. A second one removes itself when it wakes. A subclass that overrides onAwake or onQuit
/// calls this base's first.
template <class T, bool Persistent>
class Singleton : public RootSingleton {
public:
    /// Searches the scenes while none is registered, which is too slow for every frame.
    static Handle<T> instance() { return static_cast<T*>(resolve(slot())); }
    /// The same without the search: only one that has woken or was found before.
    static Handle<T> registeredInstance() {
        return slot()._isDestroyed ? nullptr : static_cast<T*>(slot()._instance.get());
    }
    static void RuntimeInit() { slot()._isDestroyed = false; }

protected:
    void onAwake() override { wake(slot()); }
    void onQuit() override { slot()._isDestroyed = true; }

private:
    static Slot& slot() {
        static Slot slot{typeid(T), [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; }, Persistent};
        return slot;
    }
};

/// Lives and dies with its scene.
template <class T>
class BaseSingleton : public Singleton<T, false> {};

/// Its scene object survives every scene load.
template <class T>
class SingletonDontDestroy : public Singleton<T, true> {};

} // namespace ys
