/*
 * Answers "find" with an entry for each component of the requested type: where it is, whether it
 * is active, the texts under it and its fields.
 */
#include "driver/commands.h"
#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"

namespace ys {
namespace {

void describe(Component& component, Writer entry) {
    const SceneObject& object = component.object();
    entry["path"].set(object.path());
    entry["active"].set(object.activeInHierarchy());
    writeValue(entry["position"], object.position());
    entry["texts"].setArray();
    for (const auto& label : object.getComponentsInChildren<Text>()) entry["texts"].append().set(label->plainText());
    entry["fields"].setObject();
    Fields::of(component).write(entry["fields"]);
}

void find(ScriptedGame&, const Reader& request, Writer reply) {
    const std::string type = request["type"].asText();
    reply["found"].setArray();
    // The type is known only as text at run time, so the search takes in plain components and
    // filters them by kind. When none matches, "found" stays an empty array.
    for (const auto& component : findObjects<Component>(Search::All))
        if (isKindOf(*component, type)) describe(*component, reply["found"].append());
}

[[maybe_unused]] const bool registered = registerCommand("find", find);

} // namespace
} // namespace ys
