/*
 * Flattens a template and everything it extends into one JSON tree. `expandFile` fills in the
 * parameters of one file, `expandObject` builds the base first and then lays the definition over
 * it, and `applyLayer` merges members, components, children and at last overrides. Bases and new
 * children go back through the same steps, so nesting may be of any shape up to the depth limit.
 * The trail of template names is shared by all steps and begins each message from `fail`.
 */
#include "engine/content/template_expansion.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "platform/json.h"

#include <fmt/format.h>

namespace ys {
namespace {

/// Deeper than any real nesting: reaching it means that a template contains itself.
constexpr int maxDepth = 40;

struct Repeat {
    void fields(Fields& f) { f("count", count)("step", step)("turn", turn); }

    int count = 1;
    Vec3 step;
    Vec3 turn;
};

void substituteText(Json& node, const Json& values) {
    auto& text = node.get_ref<std::string&>();
    if (text.find('$') == text.npos) return;
    // A text that is nothing but "$size" becomes the value itself and keeps its kind, so a number
    // stays a number. "${size}" within a longer text is replaced by the value written out.
    if (text[0] == '$' && values.contains(text.substr(1))) {
        node = Json(values[text.substr(1)]);
        // `text` lived inside `node` and is gone after the assignment, so nothing may touch it
        // from here.
        return;
    }
    for (const auto& [name, value] : values.items()) {
        const std::string mark = "${" + name + '}';
        for (auto at = text.find(mark); at != text.npos; at = text.find(mark, at)) {
            const std::string replacement = value.is_string() ? value.get<std::string>() : value.dump();
            text.replace(at, mark.size(), replacement);
            // Going on behind the inserted text keeps a value that contains its own mark from
            // being replaced for ever.
            at += replacement.size();
        }
    }
}

enum class InnerRepeats { Enter, Skip };

// Changes values only, never member names. With `Skip`, a node that has its own "repeat" is left
// alone, so that its "$index" and "$number" wait for the inner repetition.
void substitute(Json& node, const Json& values, InnerRepeats innerRepeats) {
    if (node.is_string()) return substituteText(node, values);
    if (!node.is_structured() || (innerRepeats == InnerRepeats::Skip && node.contains("repeat"))) return;
    for (Json& element : node) substitute(element, values, innerRepeats);
}

// Names a child by its list and index, so that the caller can erase it as well as change it. It
// holds only until that list changes.
struct ChildPlace {
    Json* siblings = nullptr;
    std::size_t index = 0;

    Json& object() const { return (*siblings)[index]; }
};

/// Breadth first, as SceneObject::findDescendant.
ChildPlace findDescendant(Json& top, std::string_view name) {
    std::vector<Json*> queue{&top};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (!queue[next]->contains("children")) continue;
        Json& children = (*queue[next])["children"];
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i].value("name", "") == name) return {&children, i};
            queue.push_back(&children[i]);
        }
    }
    return {};
}

class Expander {
public:
    explicit Expander(const std::string& location) : _trail{location} {}

    Json expandFile(Json definition, const Json& arguments, std::string_view name) {
        if (!definition.is_object()) fail("expected an object");
        Json values = definition.value("params", Json::object());
        definition.erase("params");
        Json forBase = Json::object();
        // Arguments that "params" declares replace the defaults; the others travel on to the base.
        // With params {"size": 1} and arguments {"size": 2, "color": "red"}, `values` holds size 2
        // and `forBase` holds the color.
        for (const auto& [key, value] : arguments.items()) (values.contains(key) ? values : forBase)[key] = value;
        if (!values.empty()) substitute(definition, values, InnerRepeats::Enter);
        if (!forBase.empty() && !definition.contains("extends"))
            fail("unknown parameter \"" + forBase.begin().key() + '"');
        // Comes after the substitution, so marks in the definition's own "with" are filled in,
        // while arguments handed through stay as given. They win over members of the same name.
        if (!forBase.empty()) definition["with"].update(forBase);

        Json object = expandObject(definition);
        // "ui/Button" gives "Button". Without a slash, `rfind` gives npos, and adding 1 wraps to
        // 0, which takes the whole name.
        if (!object.contains("name")) object["name"] = name.substr(name.rfind('/') + 1);
        return object;
    }

    [[noreturn]] void fail(const std::string& problem) const {
        throw ContentError(fmt::format("{}: {}", fmt::join(_trail, " > "), problem));
    }

private:
    Json expandObject(const Json& definition) {
        Json object = definition.contains("extends") ? expandBase(definition) : Json::object();
        applyLayer(object, definition);
        return object;
    }

    Json expandBase(const Json& definition) {
        const auto name = definition["extends"].get<std::string>();
        if (!Content::exists("templates/" + name)) fail("there is no template \"" + name + "\" to extend");
        if (_trail.size() > maxDepth) throw ContentError(_trail.front() + ": \"" + name + "\" contains itself");
        _trail.push_back(name);
        Json base =
            expandFile(Content::document("templates/" + name).json(), definition.value("with", Json::object()), name);
        // Not reached when the expansion throws, so the trail still shows where a JSON error arose
        // when `expandTemplate` reports it.
        _trail.pop_back();
        return base;
    }

    void applyLayer(Json& object, const Json& layer) {
        if (!layer.is_object()) fail("expected an object, not " + layer.dump());
        if (layer.contains("with") && !layer.contains("extends")) fail("\"with\" needs an \"extends\" beside it");
        for (const auto& [key, value] : layer.items()) {
            if (key == "extends" || key == "with" || key == "overrides") continue;
            if (key == "children")
                applyChildren(object[key], value);
            else if (!isComponentKey(key))
                object[key] = value;
            else if (value.is_object())
                applyComponent(object[key], value);
            else if (value.is_null())
                object.erase(key);
            else
                fail("the component " + key + " must be an object");
        }
        // Overrides wait until all other members are in place, since they may name children that
        // this same layer adds.
        if (!layer.contains("overrides")) return;
        for (const auto& [path, change] : layer["overrides"].items()) applyOverride(object, path, change);
    }

    static void applyComponent(Json& component, const Json& fields) {
        if (component.is_null()) component = Json::object();
        for (const auto& [name, value] : fields.items()) overlayJson(component[name], value);
    }

    void applyChildren(Json& children, const Json& definitions) {
        if (!definitions.is_array()) fail("\"children\" must be a list");
        if (children.is_null()) children = Json::array();
        // Only children from the base can be matched by name. If the base has A and B, the list B,
        // C, C changes B and adds two separate Cs.
        const std::size_t inherited = children.size();
        for (const Json& definition : definitions) {
            if (definition.contains("repeat")) {
                appendRepeated(children, definition);
                continue;
            }
            // A definition without a name starts at the end, which skips the search and keeps
            // `definition["name"]` from being read when it is absent.
            std::size_t i = definition.contains("name") ? 0 : inherited;
            while (i < inherited && children[i].value("name", "") != definition["name"]) ++i;
            if (i < inherited)
                change(children[i], definition);
            else
                children.push_back(expandObject(definition));
        }
    }

    void appendRepeated(Json& children, Json definition) {
        const ReadContext context{_trail.front()};
        const Reader rule(definition["repeat"], context, "repeat");
        // A bare number is short for the count alone. `rule` looks into `definition`, so it must
        // be read before "repeat" is erased.
        const Repeat repeat = rule.isNumber() ? Repeat{rule.asInt()} : readAs<Repeat>(rule);
        definition.erase("repeat");
        for (int index = 0; index < repeat.count; ++index) {
            Json numbered = definition;
            // "repeat" is already gone from the copy itself, so `Skip` holds back only the
            // repetitions nested in it.
            substitute(numbered, {{"index", index}, {"number", index + 1}}, InnerRepeats::Skip);
            Json object = expandObject(numbered);
            const auto vector = [&](const char* key) {
                return object.contains(key) ? readAs<Vec3>(Reader(object[key], context, key)) : Vec3();
            };
            const Quat swing = euler(repeat.turn * float(index));
            // The step is added before the swing, so each copy turns about the parent's origin.
            // With a step of (10, 0, 0) and no turn, index 2 stands 20 further along x.
            const Vec3 position = swing * (vector("position") + repeat.step * float(index));
            const Quat rotation = swing * euler(vector("rotation"));
            // Written only where the copy moved or turned; otherwise the members stay as they
            // were, or absent.
            if (position != vector("position")) writeValue(Writer(object["position"]), position);
            if (swing != Quat()) writeValue(Writer(object["rotation"]), rotation);
            children.push_back(std::move(object));
        }
    }

    void applyOverride(Json& top, std::string_view path, const Json& definition) {
        const auto slash = path.find('/');
        // Each step is sought at any depth below the one before, so "Frame/Label" need not name a
        // direct child. `top` itself is never a match.
        const ChildPlace place = findDescendant(top, path.substr(0, slash));
        if (!place.siblings) fail("there is no \"" + std::string(path) + "\" to override");
        if (slash != path.npos) return applyOverride(place.object(), path.substr(slash + 1), definition);
        if (definition.is_null()) return place.siblings->erase(place.index);
        change(place.object(), definition);
    }

    /// A definition that extends a template takes the inherited object's place and name.
    void change(Json& object, const Json& definition) {
        if (!definition.contains("extends")) return applyLayer(object, definition);
        // The name has to be taken before `object` is replaced as a whole.
        const std::string name = definition.value("name", object.value("name", ""));
        object = expandObject(definition);
        object["name"] = name;
    }

    std::vector<std::string> _trail;
};

} // namespace

Document expandTemplate(const Document& definition, std::string_view name, const std::string& location) {
    Expander expander(location);
    Document result;
    try {
        result.json() = expander.expandFile(definition.json(), Json::object(), name);
    } catch (const Json::exception& error) {
        expander.fail(error.what());
    }
    return result;
}

void overlayJson(Json& base, const Json& top) {
    // Lists and plain values are replaced whole. Laying {"b": {"d": 3}} over {"a": 1, "b": {"c":
    // 2}} keeps a and c and adds d.
    if (!base.is_object() || !top.is_object() || top.contains("type") || top.contains("extends")) {
        base = top;
        return;
    }
    for (const auto& [key, value] : top.items()) overlayJson(base[key], value);
}

} // namespace ys
