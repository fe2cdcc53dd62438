/*
 * Builds and rearranges the tree of scene objects, each owned by its parent's list of children.
 * Changes first set the links, names and scene, and only then run callbacks or call Lifecycle, so
 * those find a complete tree. A move below another parent takes the object out through detach,
 * which hands its ownership to the caller. Searches for components run through visit, the one walk
 * behind the templates of the header.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_list.h"

#include <algorithm>
#include <stdexcept>

namespace ys {

Handle<SceneObject> SceneObject::create(std::string name, SceneObject* parent) {
    SceneObject& object = (parent ? *parent : Scenes::active().root()).appendChild();
    object._name = std::move(name);
    systemOf<Lifecycle>().finishTree(object);
    return object;
}

// Defined here, where Component is a complete type; the header only declares it, and destroying
// its unique_ptrs needs the whole class.
SceneObject::~SceneObject() = default;

std::string SceneObject::path() const {
    return parent() ? _parent->path() + '/' + _name : _name;
}

void SceneObject::setLayerRecursively(int layer) {
    _layer = layer;
    for (const auto& child : _children) child->setLayerRecursively(layer);
}

void SceneObject::setActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    systemOf<Lifecycle>().refreshActive(*this);
    if (_parent) _parent->notifyChildrenChanged();
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPose) {
    if (!alive()) return;
    if (!parent && !_scene) throw std::logic_error("An object of a template cannot be moved: " + path());
    moveBelow(parent ? *parent : _scene->root(), keepWorldPose);
}

void SceneObject::surviveSceneLoads() {
    moveBelow(systemOf<SceneList>().survivors().root(), true);
}

void SceneObject::moveBelow(SceneObject& parent, bool keepWorldPose) {
    if (&parent == _parent || _dying) return;
    // isChildOf is true for the object itself too, so neither it nor anything below it can become
    // its parent and close a ring.
    if (!parent.alive() || parent.isChildOf(*this))
        throw std::logic_error("Cannot put " + path() + " below " + parent.path());

    // Read while the object still hangs below its former parent, from which the world pose is
    // derived.
    const Vec3 worldPosition = position(), scale = worldScale();
    const Quat worldRotation = rotation();
    SceneObject& former = *_parent;
    parent._children.push_back(detach());
    _parent = &parent;
    setScene(parent._scene);
    invalidatePose();
    _keptWorldPose = keepWorldPose;
    if (keepWorldPose) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        // World scale 2 below a parent of scale 4 gives a local scale of 0.5. An axis on which the
        // parent has 0 keeps its old local scale.
        const Vec3 above = parent.worldScale();
        for (int axis = 0; axis < 3; ++axis)
            if (above[axis] != 0) _localScale[axis] = scale[axis] / above[axis];
        invalidatePose();
    }

    for (const auto& component : getComponentsInChildren<Component>(Search::All))
        if (component) safely([&] { component->onParentChanged(); });
    former.notifyChildrenChanged();
    parent.notifyChildrenChanged();
    // Comes last; if a callback has destroyed the object, _dying keeps it inactive.
    systemOf<Lifecycle>().refreshActive(*this);
}

bool SceneObject::isChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->isChildOf(ancestor));
}

std::vector<Handle<SceneObject>> SceneObject::children() const {
    std::vector<Handle<SceneObject>> list;
    list.reserve(_children.size());
    for (const auto& child : _children) list.emplace_back(*child);
    return list;
}

Handle<SceneObject> SceneObject::find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : _children) {
        // Only the first child of a name is entered: with two named Frame, a Label below the
        // second is not found.
        if (child->_name != path.substr(0, slash)) continue;
        return slash == path.npos ? Handle(*child) : child->find(path.substr(slash + 1));
    }
    return nullptr;
}

Handle<SceneObject> SceneObject::findDescendant(std::string_view name) const {
    std::vector<const SceneObject*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->_children) {
            if (child->_name == name) return *child;
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

int SceneObject::siblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::setSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + siblingIndex();
    const auto to = siblings.begin() + clamp(index, 0, int(siblings.size()) - 1);
    if (from == to) return;
    // In A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    _parent->notifyChildrenChanged();
}

void SceneObject::addComponent(std::unique_ptr<Component> component) {
    systemOf<Lifecycle>().attach(appendComponent(std::move(component)));
}

void SceneObject::destroy(float delay) {
    systemOf<Lifecycle>().destroyLater(*this, delay);
}

void SceneObject::destroyImmediately() {
    systemOf<Lifecycle>().destroyNow(*this);
}

bool SceneObject::visit(Reach reach, Search search, Visitor visitor, void* result) const {
    // The lists are walked as they stand, so a visitor must not change the tree.
    for (const auto& component : _components)
        if (visitor(*component, result)) return true;
    if (reach == Reach::Parents) return _parent && _parent->visit(reach, search, visitor, result);
    if (reach == Reach::Self) return false;
    for (const auto& child : _children)
        if ((search == Search::All || child->_activeSelf) && child->visit(reach, search, visitor, result)) return true;
    return false;
}

SceneObject& SceneObject::appendChild() {
    SceneObject& child = *_children.emplace_back(new SceneObject);
    child._parent = this;
    child._scene = _scene;
    return child;
}

std::unique_ptr<SceneObject> SceneObject::detach() {
    const auto place = _parent->_children.begin() + siblingIndex();
    // Moved out before the erase, which would otherwise delete the object.
    auto self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    return self;
}

Component& SceneObject::appendComponent(std::unique_ptr<Component> component) {
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

void SceneObject::setScene(Scene* scene) {
    // A subtree shares one scene, so when the top already has it the rest does too.
    if (std::exchange(_scene, scene) == scene) return;
    for (const auto& child : _children) child->setScene(scene);
}

void SceneObject::notifyChildrenChanged() {
    if (!alive()) return;
    // By index, because a callback may add components and so move the list's elements.
    for (std::size_t i = 0; i < _components.size(); ++i) safely([&] { _components[i]->onChildrenChanged(); });
}

} // namespace ys
