/*
 * Hands out one source per content name, builds its object tree on first request, and gives the
 * tree up once nobody else holds the source. The definition survives a release, so the next
 * prototype() call builds the tree anew. The two content kinds registered here are checked by
 * running that same build.
 */
#include "engine/content/template_store.h"

#include "engine/content/content.h"
#include "engine/content/template_expansion.h"
#include "engine/content/tree_builder.h"
#include "engine/scene/lifecycle.h"

#include <algorithm>

namespace ys {
namespace {

void checkTree(const std::string& contentName) {
    systemOf<TemplateStore>().source(contentName)->prototype();
}

[[maybe_unused]] const bool templatesChecked =
    Content::registerKind("templates", [](const std::string& name) { checkTree("templates/" + name); });
[[maybe_unused]] const bool scenesChecked =
    Content::registerKind("scenes", [](const std::string& name) { checkTree("scenes/" + name); });

} // namespace

// The child stays the same between calls until release() empties `root`; do not keep the reference
// past that.
SceneObject& TemplateSource::prototype() {
    if (!root) {
        root = TreeBuilder::build(expandTemplate(definition, name, location).json(), location);
        systemOf<Lifecycle>().finishTree(root->child(0));
    }
    return root->child(0);
}

void TemplateSource::release() {
    if (root) systemOf<Lifecycle>().bury(std::move(root));
}

void TemplateStore::releaseUnused() {
    // A count of 1 means that only this map still holds the source.
    for (const auto& [name, source] : _sources)
        if (source.use_count() == 1) source->release();
}

int TemplateStore::builtCount() const {
    return int(std::ranges::count_if(_sources, [](const auto& entry) { return entry.second->root != nullptr; }));
}

std::shared_ptr<TemplateSource> TemplateStore::source(const std::string& contentName) {
    if (const auto found = _sources.find(contentName); found != _sources.end()) return found->second;
    auto source = std::make_shared<TemplateSource>();
    // "templates/track/door" becomes "track/door": only the first folder goes.
    source->name = contentName.substr(contentName.find('/') + 1);
    source->definition = Content::document(contentName);
    source->location = source->definition.root().context().file;
    // Entered last, so a document that fails to load leaves no entry behind.
    return _sources[contentName] = source;
}

// Never entered in `_sources`, so releaseUnused() and builtCount() do not see it.
std::shared_ptr<TemplateSource> TemplateStore::inPlace(const Reader& definition) {
    auto source = std::make_shared<TemplateSource>();
    source->definition.read(definition);
    source->location = definition.location();
    source->prototype(); // now, so that a mistake in it fails the file that holds it
    return source;
}

} // namespace ys
