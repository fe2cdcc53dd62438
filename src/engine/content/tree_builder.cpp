/*
 * Turns JSON into a tree of scene objects. The walk goes depth first and queues each component's
 * JSON in `_unread`; once the tree is whole, build() works through that queue in the same order.
 * Both passes share `_context`, whose owner is set to the component's object before its fields are
 * read. The queue points into the definition, which must therefore live until build() returns.
 */
#include "engine/content/tree_builder.h"

#include "engine/content/fields.h"
#include "engine/content/template_expansion.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace ys {

std::unique_ptr<SceneObject> TreeBuilder::build(const Json& definition, const std::string& file) {
    std::unique_ptr<SceneObject> root(new SceneObject);
    TreeBuilder builder(file);
    builder.buildObject(root->appendChild(), definition);
    for (const Unread& unread : builder._unread) builder.readFields(unread);
    return root;
}

void TreeBuilder::buildObject(SceneObject& object, const Json& definition) {
    // The path is asked for only once the name is set, so the name itself is read through a reader
    // without one.
    const Reader unnamed(definition, _context);
    object._name = unnamed.has("name") ? unnamed["name"].asText() : "Object";
    const std::string path = object.path();
    const Reader reader(definition, _context, path);

    for (const std::string_view key : reader.keys()) {
        const Reader value = reader[key];
        if (isComponentKey(key))
            addComponent(object, key, value);
        else if (key == "tag")
            object._tag = value.asText();
        else if (key == "layer")
            object._layer = readLayer(value);
        else if (key == "active")
            object._activeSelf = value.asBool();
        else if (key == "position")
            readValue(value, object._localPosition);
        else if (key == "rotation")
            readValue(value, object._localRotation);
        else if (key == "scale")
            readValue(value, object._localScale);
        else if (key != "name" && key != "children")
            value.fail("unknown member of an object");
    }
    if (!reader.has("children")) return;
    const Reader children = reader["children"];
    for (int i = 0; i < children.size(); ++i) buildObject(object.appendChild(), children[i].json());
}

void TreeBuilder::addComponent(SceneObject& object, std::string_view key, const Reader& fields) {
    // The part from '#' on is dropped for the lookup but stays in the path: "Door#2" looks up
    // "Door".
    const RegisteredType* type = findType(key.substr(0, key.find('#')));
    auto created = type ? type->create() : nullptr;
    // Covers an unregistered name as well as a registered type that is no Component, since casting
    // null gives null.
    if (!dynamic_cast<Component*>(created.get())) fields.fail("unknown component");
    Component& component =
        object.appendComponent(std::unique_ptr<Component>(static_cast<Component*>(created.release())));
    _unread.push_back({&component, &fields.json(), object.path() + '.' + std::string(key)});
}

void TreeBuilder::readFields(const Unread& unread) {
    _context.owner = &unread.component->object();
    const Reader reader(*unread.fields, _context, unread.path);
    Fields::of(*unread.component).read(reader, {"enabled"});
    // Without the key the component keeps the value it was created with.
    if (reader.has("enabled")) unread.component->_enabled = reader["enabled"].asBool();
}

} // namespace ys
