#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ys {

class Component;
class Scene;

/// Whether a search also looks at switched-off objects.
enum class Search { Active, All };

/// A node of a scene: a name, a pose relative to its parent, ordered children and the components that give it
/// behaviour. Its parent owns it; everybody else holds a Handle.
class SceneObject final : public Object {
public:
    /// A new, empty and active object below `parent`, or at the top of the active scene.
    static Handle<SceneObject> create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// The names from the top down, joined by "/".
    std::string path() const;
    const std::string& tag() const { return _tag; }
    bool hasTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void setLayer(int layer) { _layer = layer; }
    void setLayerRecursively(int layer);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Components wake, are enabled or are disabled before this returns.
    void setActive(bool active);

    // Hierarchy

    /// None for the objects of a template.
    Scene* scene() const { return _scene; }
    Handle<SceneObject> parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// None moves it to the top of its scene.
    void setParent(SceneObject* parent, bool keepWorldPose = true);
    /// Whether its last change of parent kept the world pose.
    bool keptWorldPose() const { return _keptWorldPose; }
    /// True also for the object itself.
    bool isChildOf(const SceneObject& ancestor) const;
    int childCount() const { return int(_children.size()); }
    /// Throws when there is no such child.
    SceneObject& child(int index) const { return *_children.at(index); }
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Handle<SceneObject>> children() const;
    /// The object at a path of child names, such as "Frame/Label".
    Handle<SceneObject> find(std::string_view path) const;
    /// The nearest object of that name at any depth below this one.
    Handle<SceneObject> findDescendant(std::string_view name) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(_parent ? _parent->childCount() - 1 : 0); }
    /// Moves it out of its scene, to the top of one that is never unloaded.
    void surviveSceneLoads();

    // Pose

    Vec3 localPosition() const { return _localPosition; }
    Quat localRotation() const { return _localRotation; }
    Vec3 localScale() const { return _localScale; }
    Vec3 localEulerAngles() const { return eulerOf(_localRotation); }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(const Quat& rotation);
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(euler(degrees)); }

    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const;
    Vec3 eulerAngles() const { return eulerOf(rotation()); }
    /// The product of the scales from the top down.
    Vec3 worldScale() const;
    void setPosition(Vec3 position);
    void setRotation(const Quat& rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(euler(degrees)); }

    Vec3 right() const { return rotation() * Axis::right; }
    Vec3 up() const { return rotation() * Axis::up; }
    Vec3 forward() const { return rotation() * Axis::forward; }
    /// Along the world's axes.
    void translate(Vec3 offset) { setPosition(position() + offset); }
    /// About its own axes.
    void rotate(Vec3 degrees) { setLocalRotation(_localRotation * euler(degrees)); }
    void lookAt(Vec3 target, Vec3 up = Axis::up);
    Vec3 toWorld(Vec3 localPoint) const { return Vec3(worldMatrix() * Vec4(localPoint, 1)); }
    Vec3 toLocal(Vec3 worldPoint) const;

    const Mat4& worldMatrix() const {
        if (_poseDirty) updatePose();
        return _worldMatrix;
    }
    /// Differs from its last value whenever the world pose may have changed.
    std::uint32_t poseVersion() const {
        if (_poseDirty) updatePose();
        return _poseVersion;
    }

    // Components. T is a component class, a base class or an interface.

    /// On an active object the component wakes before this returns.
    template <class T>
    Handle<T> addComponent() {
        auto component = std::make_unique<T>();
        Handle<T> handle = *component;
        addComponent(std::move(component));
        return handle;
    }
    void addComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    template <class T>
    Handle<T> getComponent() const {
        return first<T>(Reach::Self, Search::All);
    }
    template <class T>
    Handle<T> getOrAddComponent() {
        const auto found = getComponent<T>();
        return found ? found : addComponent<T>();
    }
    /// Itself first, then depth first. Search::Active passes over the switched-off objects below this one.
    template <class T>
    Handle<T> getComponentInChildren(Search search = Search::Active) const {
        return first<T>(Reach::Children, search);
    }
    /// Itself first, then upwards.
    template <class T>
    Handle<T> getComponentInParent() const {
        return first<T>(Reach::Parents, Search::All);
    }
    template <class T>
    std::vector<Handle<T>> getComponents() const {
        return all<T>(Reach::Self, Search::All);
    }
    template <class T>
    std::vector<Handle<T>> getComponentsInChildren(Search search = Search::Active) const {
        return all<T>(Reach::Children, search);
    }

    /// At the end of this frame, or of the frame in which `delay` seconds of game time have passed.
    void destroy(float delay = 0);
    void destroyImmediately();

private:
    friend class Lifecycle;
    friend class Scene;
    friend class TreeBuilder;
    friend class TreeCloner;

    enum class Reach { Self, Children, Parents };
    /// Returns true to end the walk.
    using Visitor = bool (*)(Component&, void* result);

    SceneObject() = default;
    bool visit(Reach reach, Search search, Visitor visitor, void* result) const;
    template <class T>
    Handle<T> first(Reach reach, Search search) const {
        T* found = nullptr;
        const Visitor test = [](Component& c, void* out) {
            return bool(*static_cast<T**>(out) = dynamic_cast<T*>(&c));
        };
        visit(reach, search, test, &found);
        return found;
    }
    template <class T>
    std::vector<Handle<T>> all(Reach reach, Search search) const {
        std::vector<Handle<T>> found;
        const Visitor collect = [](Component& c, void* out) {
            if (T* match = dynamic_cast<T*>(&c)) static_cast<std::vector<Handle<T>>*>(out)->emplace_back(match);
            return false;
        };
        visit(reach, search, collect, &found);
        return found;
    }

    SceneObject& appendChild();
    std::unique_ptr<SceneObject> detach();
    Component& appendComponent(std::unique_ptr<Component> component);
    void moveBelow(SceneObject& parent, bool keepWorldPose);
    void setScene(Scene* scene);
    void notifyChildrenChanged();
    void invalidatePose();
    void updatePose() const;

    mutable bool _poseDirty = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
    bool _keptWorldPose = false;
    int _layer = 0;
    mutable std::uint32_t _poseVersion = 0;
    mutable Mat4 _worldMatrix;
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    /// Top objects hang below a nameless root, which alone has no parent.
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
};

} // namespace ys
