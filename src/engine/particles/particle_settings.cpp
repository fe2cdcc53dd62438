/*
 * Passes the particle settings by name to a field visitor, and reads and writes a Spread as a pair
 * of numbers.
 */
#include "engine/particles/particle_settings.h"

#include "engine/content/fields.h"
#include "engine/render/model.h"

namespace ys {

void Spread::read(const Reader& reader) {
    // The components are taken as lowest and highest in the order given, without sorting.
    const auto ends = readAs<Vec2>(reader);
    *this = {ends.x, ends.y};
}

void Spread::write(Writer writer) const {
    // A spread made from a single number is written as two equal ends.
    writeValue(writer, Vec2(low, high));
}

// A setting left out here would not reach the visitor, so a new member needs its entry too.
void ParticleSettings::fields(Fields& f) {
    f("duration", duration)("delay", delay)("loop", loop)("prewarm", prewarm)("playOnAwake", playOnAwake);
    f("unscaledTime", unscaledTime)("stopAction", stopAction);
    f("burst", burst)("rate", rate)("ratePerUnit", ratePerUnit)("maxParticles", maxParticles);
    f("shape", shape)("radius", radius)("angle", angle)("box", box)("direction", direction);
    f("shapeMesh", shapeMesh)("shapeScale", shapeScale)("world", world);
    f("lifetime", lifetime)("speed", speed)("drift", drift)("gravity", gravity)("drag", drag)("sway", sway);
    f("sprite", sprite)("facing", facing)("additive", additive)("size", size)("aspect", aspect)("stretch", stretch);
    f("model", model)("rotation", rotation)("spin", spin)("sizeOverLife", sizeOverLife);
    f("color", color)("palette", palette)("colorOverLife", colorOverLife)("fade", fade);
}

} // namespace ys
