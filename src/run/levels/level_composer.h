#pragma once

#include "run/levels/level_so.h"
#include "run/levels/segment_so.h"

namespace ys {

class RandomGenerator;

/// The slots of a level in their order: each names a segment, or a kind of which any segment will do.
using LevelPlan = std::vector<std::string>;

/// What a level is to be made of.
struct LevelRecipe {
    /// Decides which segments may be drawn, and how large their numbers are.
    int number = 0;
    /// Decides the draws and the surroundings.
    int seed = 0;
    /// One of them is drawn.
    std::vector<LevelPlan> plans;
};

/// A composed level, in the level's own coordinates.
struct LevelLayout {
    struct Prop {
        Handle<PieceSO> piece;
        float x = 0;
        float z = 0;
        Document with;
    };

    std::vector<Handle<SegmentSO>> segments;
    std::vector<Prop> props;
    /// Where the finish line stands.
    float length = 0;
};

/// Lays segments end to end, and dresses them with road, surroundings and finish. A recipe always gives the same level.
class LevelComposerSO : public DataAsset {
public:
    void fields(Fields& f) override;

    /// Throws ContentError when no draw fits the recipe.
    LevelLayout compose(const LevelRecipe& recipe) const;
    /// The JSON of the level's template.
    std::string templateText(const LevelRecipe& recipe) const;
    /// The JSON of a template that holds just this segment.
    std::string templateText(const SegmentSO& segment) const;

private:
    struct Surrounding {
        void fields(Fields& f);

        std::string land;
        /// Parameters of the road.
        Document road;
        /// Objects that take turns along the road, on either side.
        std::vector<Document> scenery;
    };

    /// How much more a player shoots at this level than at the first.
    float strengthAt(int number) const;
    Handle<SegmentSO> drawSegment(const std::string& slot, const LevelRecipe& recipe, const LevelLayout& layout,
                                  RandomGenerator& random) const;
    LevelLayout draw(const LevelRecipe& recipe, RandomGenerator& random) const;
    bool fits(const LevelLayout& layout, const LevelRecipe& recipe) const;

    std::vector<Handle<SegmentSO>> _segments;
    float _start = 0;  // the z of the first prop
    float _gap = 0;    // between two segments
    float _runOut = 0; // from the last prop to the finish line
    Vec2 _length;      // least and greatest
    /// Points of (level, strength), in order.
    std::vector<Vec2> _strength;
    /// The share by which numbers grow from a level's first segment to its last, as the weapon does.
    float _growthInLevel = 0;
    /// From each of these levels on, years that are won or lost count once more: double, then triple.
    std::vector<int> _stakesRiseAt;
    /// It stands in every second gap.
    Handle<PieceSO> _gapPiece;
    std::vector<Surrounding> _surroundings;
    int _levelsPerSurrounding = 1;
    float _scenerySpacing = 100;
};

} // namespace ys
