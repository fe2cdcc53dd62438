#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace ys {

/// Names one object for good: a slot that is reused gets a new generation. The default names nothing.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool alive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    static inline const std::uint32_t* generations = nullptr;
};

/// Whatever a Handle can point to: scene objects, components and data assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId objectId() const { return _objectId; }
    /// False from its destruction on. The memory stays valid until the end of that frame.
    bool alive() const { return _objectId.alive(); }
    /// How many objects are alive, in scenes or not: prototypes, pooled copies and data assets count too.
    static int aliveCount();

protected:
    /// Makes every handle to this object test false.
    void expire();
    friend class Lifecycle;

private:
    ObjectId _objectId;
};

[[noreturn]] void throwEmptyHandle(const std::type_info& pointerType);

/// A weak reference that reads as a null pointer once its target is destroyed. Using an empty one throws, which ends
/// only the running callback. T may be an interface of the target, and need only be declared where a handle is stored.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _id(target ? idOf(*target) : ObjectId{}) {}
    Handle(T& target) : _target(&target), _id(idOf(target)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
        : _target(other.get()), _id(other.id()) {}

    T* get() const { return _id.alive() ? _target : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_id.alive()) throwEmptyHandle(typeid(T*));
        return *_target;
    }

    /// The same target as another type; empty when it is none.
    template <class U>
    Handle<U> as() const {
        return dynamic_cast<U*>(get());
    }
    ObjectId id() const { return _id; }

private:
    static ObjectId idOf(T& target) {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const Object&>(target).objectId();
        else
            return dynamic_cast<const Object&>(target).objectId();
    }

    T* _target = nullptr;
    ObjectId _id;
};

/// Wraps a callback so that it does nothing once `owner` is destroyed.
template <class Callback>
auto guarded(const Object* owner, Callback callback) {
    return [id = owner->objectId(), callback = static_cast<Callback&&>(callback)](auto&&... args) {
        if (id.alive()) callback(static_cast<decltype(args)>(args)...);
    };
}

/// Logs the exception that is being handled. Only for use inside a catch block.
void logCurrentException() noexcept;

/// Runs a callback at the engine's edge: an error is logged as an exception and goes no further.
template <class Callback>
void safely(Callback&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        logCurrentException();
    }
}

} // namespace ys
