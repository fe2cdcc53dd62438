#pragma once

#include "engine/scene/template.h"

#include <unordered_map>

namespace ys {

/// Leads from each object and component of a tree to its copy.
class CloneMap : public std::unordered_map<const Object*, Object*> {};

/// Copies trees in two passes: first every object and component, then their fields, so that references can lead to any
/// of the copies. The copies have not woken.
class TreeCloner {
public:
    static SceneObject& clone(const SceneObject& original, SceneObject& parent);
    static void cloneChildren(const SceneObject& original, SceneObject& parent);

private:
    void copyBelow(const std::vector<Handle<SceneObject>>& originals, SceneObject& parent);
    void copyShape(const SceneObject& original, SceneObject& copy);

    CloneMap _clones;
    std::vector<std::pair<Component*, Component*>> _components;
};

} // namespace ys
