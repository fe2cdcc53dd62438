/*
 * Turns texts such as "Frame/Label#2" into pointers while a component is being read, and pointers
 * back into text. `follow` walks the path from the context's owner to an object, then `pick` takes
 * what the field's matcher accepts there. Failures go through the reader, so they carry the
 * location of the field.
 */
#include "engine/content/field_types.h"
#include "engine/scene/component.h"

#include <cstdlib>

namespace ys::detail {
namespace {

// Searches below `from`, then below each ancestor in turn, so the closest enclosing subtree wins.
// The root lies below nothing, so its own name is compared last.
SceneObject* findNearest(SceneObject& from, std::string_view name) {
    if (const auto below = from.findDescendant(name)) return below;
    if (from.parent()) return findNearest(*from.parent(), name);
    return from.name() == name ? &from : nullptr;
}

/// Follows a path such as "Frame/Label" from the object that is being read.
SceneObject& follow(const Reader& reader, std::string_view path) {
    SceneObject* object = reader.context().owner;
    if (!object) reader.fail("only a component can refer to an object");
    // Only the first step may search outwards; later names must lie below the object reached, even
    // after "..". An empty path stays at the owner, so "#2" means its own second match.
    for (bool first = true; !path.empty(); first = false) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Drops the step and its slash. The last step has no slash, and `min` keeps the removal
        // within the text.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..")
            object = object->parent();
        else if (step != ".")
            object = first ? findNearest(*object, step) : object->findDescendant(step).get();
        if (!object) reader.fail("there is no object \"" + reader.asText() + '"');
    }
    return *object;
}

/// The object itself, or else the `number`th of its components that fits, counting from 1.
Object* pick(SceneObject& object, Matcher matches, int number) {
    if (matches(object)) return &object;
    // `number` counts down on matches only, so zero or text that is no number finds no component.
    for (const auto& component : object.components())
        if (matches(*component) && --number == 0) return component.get();
    return nullptr;
}

} // namespace

Object* readSceneReference(const Reader& reader, Matcher matches) {
    if (reader.isNull()) return nullptr;
    const std::string text = reader.asText();
    const auto hash = text.find('#');
    const int number = hash == text.npos ? 1 : std::atoi(text.c_str() + hash + 1);
    SceneObject& object = follow(reader, std::string_view(text).substr(0, hash));
    Object* target = pick(object, matches, number);
    if (!target) reader.fail(object.path() + " has no component of this field's class");
    return target;
}

std::vector<Object*> readSceneReferences(const Reader& reader, Matcher matches) {
    const std::string text = reader.asText();
    if (!text.ends_with("/*")) reader.fail("expected a list, or a text that ends in \"/*\"");
    std::vector<Object*> targets;
    // Children without a match are left out, not reported.
    for (const auto& child : follow(reader, std::string_view(text).substr(0, text.size() - 2)).children())
        if (Object* target = pick(*child, matches, 1)) targets.push_back(target);
    return targets;
}

void writeReference(Writer writer, const Object* target) {
    // A null target fails all three casts and is written as null.
    if (const auto* asset = dynamic_cast<const DataAsset*>(target)) return writer.set(asset->assetPath());
    if (const auto* component = dynamic_cast<const Component*>(target)) return writer.set(component->object().path());
    if (const auto* object = dynamic_cast<const SceneObject*>(target)) return writer.set(object->path());
    writer.setNull();
}

} // namespace ys::detail
