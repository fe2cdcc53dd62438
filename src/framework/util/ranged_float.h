#pragma once

namespace ys {

class Reader;
class Writer;

/// A span of values. In JSON a number, or [min, max].
struct RangedFloat {
    float minValue = 0;
    float maxValue = 0;

    RangedFloat(float value = 0) : minValue(value), maxValue(value) {}
    RangedFloat(float min, float max) : minValue(min), maxValue(max) {}

    /// Both ends included.
    float random() const;

    void read(const Reader& reader);
    void write(Writer writer) const;
};

} // namespace ys
