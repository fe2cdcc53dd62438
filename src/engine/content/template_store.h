#pragma once

#include "engine/content/json.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"

#include <map>

namespace ys {

/// A template or scene: its definition, and the prototype once that is built.
struct TemplateSource {
    SceneObject& prototype();
    void release();

    /// Without its folder; empty for one written in place.
    std::string name;
    Document definition;
    /// For error messages.
    std::string location;
    /// A nameless root with the prototype as its only child.
    std::unique_ptr<SceneObject> root;
};

/// Hands out one shared source for each template and scene file.
class TemplateStore : public System {
public:
    /// `contentName` includes its folder: "templates/track/door". Throws ContentError when there is no such file.
    std::shared_ptr<TemplateSource> source(const std::string& contentName);
    static std::shared_ptr<TemplateSource> inPlace(const Reader& definition);
    /// Gives up the prototypes that no Template refers to.
    void releaseUnused();
    /// How many templates and scenes of files hold their prototype.
    int builtCount() const;

private:
    std::map<std::string, std::shared_ptr<TemplateSource>> _sources;
};

} // namespace ys
