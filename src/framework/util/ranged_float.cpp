/*
 * Draws a value between the two ends, and reads and writes them as a vector with the minimum in x.
 */
#include "framework/util/ranged_float.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"

namespace ys {

float RangedFloat::random() const {
    return Random::range(minValue, maxValue);
}

void RangedFloat::read(const Reader& reader) {
    const auto ends = readAs<Vec2>(reader);
    *this = {ends.x, ends.y};
}

void RangedFloat::write(Writer writer) const {
    writeValue(writer, Vec2(minValue, maxValue));
}

} // namespace ys
