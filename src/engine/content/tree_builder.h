#pragma once

#include "engine/content/json.h"
#include "engine/scene/scene_object.h"

namespace ys {

/// Makes a prototype from an expanded definition in two passes: first every object and component, then their fields,
/// so that references can lead anywhere in the tree.
class TreeBuilder {
public:
    /// Gives a nameless root with the tree as its only child. Throws ContentError.
    static std::unique_ptr<SceneObject> build(const Json& definition, const std::string& file);

private:
    struct Unread {
        Component* component;
        const Json* fields;
        std::string path;
    };

    explicit TreeBuilder(const std::string& file) : _context{file} {}
    void buildObject(SceneObject& object, const Json& definition);
    void addComponent(SceneObject& object, std::string_view key, const Reader& fields);
    void readFields(const Unread& unread);

    ReadContext _context;
    std::vector<Unread> _unread;
};

} // namespace ys
