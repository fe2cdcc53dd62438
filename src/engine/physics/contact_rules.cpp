/*
 * Decides which colliders may meet, from a layer matrix read at construction and pairs excused at
 * run time, both stored on both sides so that a check reads only one.
 */
#include "engine/physics/contact_rules.h"

#include "engine/content/content.h"
#include "engine/content/field_types.h"
#include "engine/physics/rigid_body.h"

#include <algorithm>

namespace ys {

ContactRules::ContactRules() {
    const Document document = Content::document("settings/physics");
    const Reader settings = document.root();
    _gravity = readAs<Vec3>(settings["gravity"]);
    const Reader ignore = settings["ignore"];
    for (const std::string_view name : ignore.keys()) {
        const int layer = layerNamed(name);
        const auto others = readAs<LayerMask>(ignore[name]);
        _ignoredLayers[layer].bits |= others.bits;
        // Listing layer 5 under layer 3 sets bit 5 in entry 3 and, here, bit 3 in entry 5.
        for (int other = 0; other < int(_ignoredLayers.size()); ++other)
            if (others.contains(other)) _ignoredLayers[other].bits |= 1u << layer;
    }
}

bool ContactRules::mayMeet(const Volume& a, const Volume& b) const {
    // Two colliders without a body both have null here, so scenery never meets scenery.
    return layersMeet(a.layer, b.layer) && a.body.get() != b.body.get() &&
           std::ranges::find(a.ignored, b.collider->objectId()) == a.ignored.end();
}

void ContactRules::setIgnored(Collider& a, Collider& b, bool ignored) {
    for (const auto& [volume, other] :
         {std::pair(a._volume.get(), b.objectId()), std::pair(b._volume.get(), a.objectId())}) {
        // Erasing first keeps an id from being listed twice and clears out dead ones.
        std::erase_if(volume->ignored, [other = other](ObjectId id) { return id == other || !id.alive(); });
        if (ignored) volume->ignored.push_back(other);
        volume->stale = true;
    }
}

} // namespace ys
