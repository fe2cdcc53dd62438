/*
 * Copies object trees, either whole or only what lies below an object, and implements cloneObject
 * on top of that. One cloner serves one call: copyShape fills its map and its list of component
 * pairs, and copyBelow then uses both to copy the fields. Only finished copies are handed to the
 * parent; waking them is left to the caller, as cloneObject does at its end.
 */
#include "engine/scene/tree_cloner.h"

#include "engine/content/fields.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace ys {

SceneObject& TreeCloner::clone(const SceneObject& original, SceneObject& parent) {
    TreeCloner().copyBelow({const_cast<SceneObject&>(original)}, parent);
    // The copies are appended at the end, so the single one made here is the parent's last child.
    return parent.child(parent.childCount() - 1);
}

void TreeCloner::cloneChildren(const SceneObject& original, SceneObject& parent) {
    TreeCloner().copyBelow(original.children(), parent);
}

void TreeCloner::copyBelow(const std::vector<Handle<SceneObject>>& originals, SceneObject& parent) {
    // Built aside: the parent may lie inside the original, and a failure must leave nothing behind.
    SceneObject workbench;
    workbench._scene = parent._scene;
    for (const auto& original : originals) copyShape(*original, workbench.appendChild());
    for (const auto& [original, copy] : _components) Fields::of(*copy).copyFrom(Fields::of(*original), _clones);
    // Nothing from here on copies fields. An exception before this point destroys the workbench
    // together with the partial copies, and the parent's children stay unchanged.
    for (auto& copy : workbench._children) {
        copy->_parent = &parent;
        parent._children.push_back(std::move(copy));
    }
}

void TreeCloner::copyShape(const SceneObject& original, SceneObject& copy) {
    _clones[&original] = &copy;
    copy._name = original._name;
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._activeSelf = original._activeSelf;
    copy._localPosition = original._localPosition;
    copy._localRotation = original._localRotation;
    copy._localScale = original._localScale;

    for (const auto& owned : original._components) {
        Component& component = *owned;
        // The typeid of a reference gives the component's actual class, so the twin is created as
        // that class and not as a plain Component.
        const RegisteredType* type = findType(typeid(component));
        if (!type) throw std::logic_error(typeName(typeid(component)) + " needs REGISTER before it can be copied");
        Component& twin =
            copy.appendComponent(std::unique_ptr<Component>(static_cast<Component*>(type->create().release())));
        twin._enabled = component._enabled;
        _clones[&component] = &twin;
        _components.emplace_back(&component, &twin);
    }
    for (const auto& child : original._children) copyShape(*child, copy.appendChild());
}

Object* detail::cloneOf(Object* original, const CloneMap& clones) {
    const auto found = clones.find(original);
    // A reference that leads out of the copied tree keeps its target, and null stays null because
    // it is never a key in the map.
    return found == clones.end() ? original : found->second;
}

Handle<SceneObject> cloneObject(const SceneObject& original, const Placement& placement) {
    SceneObject& copy = TreeCloner::clone(original, placement.parent ? *placement.parent : Scenes::active().root());
    copy.setName(original.name() + "(Clone)");
    // World values can be converted only now that the copy has its parent. They are set before
    // finishTree, so that waking components already find the final name and pose.
    if (placement.position) copy.setPosition(*placement.position);
    if (placement.rotation) copy.setRotation(*placement.rotation);
    systemOf<Lifecycle>().finishTree(copy);
    return copy;
}

} // namespace ys
