#pragma once

#include "engine/content/data_asset.h"
#include "engine/content/json.h"
#include "engine/core/math.h"

namespace ys {

/// A prop as segments name it: its template, and the ground that it takes up.
class PieceSO : public DataAsset {
public:
    enum class Role {
        Prop,
        Door,   ///< taking one shuts those beside it
        Hazard, ///< stays in its lane, and hurts
    };

    void fields(Fields& f) override;

    std::string templateName;
    /// Parameters of the template, unless the segment sets them.
    Document with;
    Role role = Role::Prop;
    float width = 3;
    /// From its near to its far end, along the road.
    Vec2 span{-1, 1};
    /// The parameters that point left or right.
    std::vector<std::string> flips;
    /// The parameters that count years, and so grow with the stakes.
    std::vector<std::string> years;
};

/// One prop of a segment, written [piece, x, z] or [piece, x, z, parameters].
struct SegmentProp {
    void read(const Reader& reader);
    void write(Writer writer) const;

    /// Written "a|b" when a level may take either.
    std::vector<Handle<PieceSO>> pieces;
    float x = 0;
    float z = 0;
    Document with;
};

/// A hand-made stretch of track. Its first prop stands at z = 0; the composer leaves the room to take aim before it.
class SegmentSO : public DataAsset {
public:
    void fields(Fields& f) override;

    /// The slots of a plan that it can fill.
    std::string kind;
    /// The first level that may hold it. Past the hand-arranged levels, that level does.
    int from = 1;
    std::vector<SegmentProp> props;
};

} // namespace ys
