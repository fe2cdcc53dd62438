#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

#include <optional>

namespace ys {

class Reader;
class Writer;
struct TemplateSource;

/// The untyped half of Template<T>.
class TemplateBase {
public:
    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const TemplateBase&) const = default;
    /// Its path below assets/templates/, without ".json".
    const std::string& name() const;
    /// The objects that copies are made from: built on first use, in no scene, never awake. Only for reading.
    SceneObject& prototype() const;

    /// Builds the prototype and calls back at the start of the next frame, or at once when it is loaded. The callback
    /// is dropped when `owner` is destroyed first, and also comes when the load fails, with isLoaded() false.
    void loadAsync(const Object* owner, Action done) const;
    bool isLoaded() const;
    /// Gives up the prototype. Copies are not affected, and a later use builds it again.
    void release() const;

    /// In content: a name, an object written in place, or null.
    void read(const Reader& reader);
    void write(Writer writer) const;

protected:
    TemplateBase() = default;
    explicit TemplateBase(std::string_view name);

private:
    std::shared_ptr<TemplateSource> _source;
};

/// A tree of objects from assets/templates/ that is copied into the scene, seen through a component T on its top.
template <class T = SceneObject>
class Template : public TemplateBase {
public:
    Template() = default;
    /// Throws when there is no such file.
    explicit Template(std::string_view name) : TemplateBase(name) {}

    /// The prototype's T, to read what a copy would start with.
    T* operator->() const {
        if constexpr (std::is_same_v<T, SceneObject>)
            return &prototype();
        else
            return &*prototype().template getComponent<T>();
    }
};

bool templateExists(std::string_view name);
/// A template made of JSON text, such as {"extends": "track/door", "with": {"value": 3}}.
Template<> templateFromJson(std::string_view json);

/// Where a copy is put. Without a world position or rotation it keeps the original's local one.
struct Placement {
    SceneObject* parent = nullptr;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// Copies an object with all below it, as "Name(Clone)". Declared fields are kept, and references within the tree lead
/// to the copies. An active copy has woken and is enabled on return; its onStart comes later.
Handle<SceneObject> cloneObject(const SceneObject& original, const Placement& placement);

namespace detail {
template <class T>
Handle<T> cloneAs(const SceneObject& original, const Placement& placement) {
    const auto copy = cloneObject(original, placement);
    if constexpr (std::is_same_v<T, SceneObject>)
        return copy;
    else
        return copy ? copy->template getComponent<T>() : nullptr;
}
template <class T>
const SceneObject& objectOf(const Handle<T>& original) {
    if constexpr (std::is_same_v<T, SceneObject>)
        return *original;
    else
        return original->object();
}
} // namespace detail

template <class T>
Handle<T> instantiate(const Template<T>& original, SceneObject* parent = nullptr) {
    return detail::cloneAs<T>(original.prototype(), {parent});
}
template <class T>
Handle<T> instantiate(const Template<T>& original, Vec3 position, Quat rotation = {}, SceneObject* parent = nullptr) {
    return detail::cloneAs<T>(original.prototype(), {parent, position, rotation});
}
template <class T>
Handle<T> instantiate(const Handle<T>& original, SceneObject* parent = nullptr) {
    return detail::cloneAs<T>(detail::objectOf(original), {parent});
}
template <class T>
Handle<T> instantiate(const Handle<T>& original, Vec3 position, Quat rotation = {}, SceneObject* parent = nullptr) {
    return detail::cloneAs<T>(detail::objectOf(original), {parent, position, rotation});
}

} // namespace ys
