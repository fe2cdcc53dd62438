/*
 * Projects the object's offset point straight down to the ground height and adds a flat shadow
 * there, sized by the object's scale and turned by its heading alone, so that tumbling doesn't
 * tilt it.
 */
#include "engine/render/blob_shadow.h"

#include "engine/content/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_settings.h"

namespace ys {

REGISTER(BlobShadow);

void BlobShadow::fields(Fields& f) {
    f("radius", radius)("offset", offset)("groundHeight", groundHeight)("strength", strength);
}

void BlobShadow::collect(DrawList& list) {
    const Mat4& pose = object().worldMatrix();
    const Vec3 position = object().toWorld(offset);
    const float height = position.y - groundHeight;
    const Vec3 center(position.x, groundHeight, position.z);
    const Vec2 size = radius * Vec2(glm::length(Vec3(pose[0])), glm::length(Vec3(pose[2])));
    if (height < -0.5f || !list.view().sees(center, std::max(size.x, size.y))) return;

    const float heading = std::atan2(pose[2].x, pose[2].z);
    const Vec3 along(std::sin(heading), 0, std::cos(heading));
    // Full strength at ground level, 0.7 of it at half the shadow distance and 0.4 at the whole.
    const float fade = lerp(1, 0.4f, inverseLerp(0, RenderSettings::current().shadowDistance, height));
    list.addShadow({center, Vec3(along.z, 0, -along.x) * size.x, along * size.y, strength * fade});
}

} // namespace ys
