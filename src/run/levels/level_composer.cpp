/*
 * Turns a recipe into the JSON text of a level template. compose() repeats draw() until a layout
 * fits: draw() picks a plan, drawSegment() fills each slot, and place() turns the segment into
 * props with settled numbers, choices and sides. templateText() then adds land, season, road,
 * scenery and finish. The random generator is seeded from the recipe alone and shared by these
 * steps, so a change in the number or order of draws changes existing levels.
 */
#include "run/levels/level_composer.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "platform/json.h"

#include <algorithm>

namespace ys {
namespace {

constexpr int maxDraws = 500;
constexpr float roadPieceLength = 50;
/// The start menu's camera sees this far behind the runner.
constexpr float roadBehindStart = 30;

template <class T>
const T& oneOf(const std::vector<T>& list, RandomGenerator& random) {
    return list.at(random.range(0, int(list.size())));
}

/// Makes "~4" four times the strength, and "a|b" one of the two.
void resolve(Json& value, float strength, RandomGenerator& random) {
    // Values that are not text pass unchanged. At strength 2.5 "~4" becomes the integer 10, while
    // a choice from "a|b" stays text.
    if (!value.is_string()) return;
    const auto text = value.get<std::string>();
    if (text.starts_with('~'))
        value = roundToInt(std::stof(text.substr(1)) * strength);
    else if (text.find('|') != text.npos)
        value = oneOf(split(text, '|'), random);
}

/// Turns a number, a vector's x or the name of a side.
void flip(Json& value) {
    // Only the first element of an array changes: {3, 0, 40} becomes {-3, 0, 40}.
    if (value.is_array())
        flip(value[0]);
    else if (value.is_number())
        value = -value.get<float>();
    else if (value == "Left" || value == "Right")
        value = value == "Left" ? "Right" : "Left";
}

/// Adds the segment from `z` on, mirrored every second time, and answers where it ends.
float place(const SegmentSO& segment, float z, float strength, int stakes, RandomGenerator& random,
            LevelLayout& layout) {
    // One draw turns the whole segment, so its props keep their places relative to each other.
    const bool mirrored = random.range(0, 2) == 1;
    float end = z;
    for (const SegmentProp& source : segment.props) {
        LevelLayout::Prop prop{oneOf(source.pieces, random), mirrored ? -source.x : source.x, z + source.z};
        Json& with = prop.with.json() = Json::object();
        // The piece's defaults go in first, and the segment's own values replace those of the same
        // name.
        for (const Document& layer : {prop.piece->with, source.with})
            if (layer.json().is_object()) with.update(layer.json());
        // This must come before the two steps below: "~4" has to be a number before it is
        // multiplied, and "Left|Right" has to be settled before it is turned.
        for (Json& value : with) resolve(value, strength, random);
        for (const std::string& name : prop.piece->years)
            if (with.contains(name)) with[name] = with[name].get<int>() * stakes;
        for (const std::string& name : prop.piece->flips)
            if (mirrored && with.contains(name)) flip(with[name]);
        // The farthest reach counts, whatever the order of the props.
        end = std::max(end, prop.z + prop.piece->span[1]);
        layout.props.push_back(std::move(prop));
    }
    return std::round(end);
}

Json objectOf(const std::string& templateName, float x, float z, const Json& with = Json::object()) {
    return {{"extends", templateName}, {"position", {x, 0, z}}, {"with", with}};
}

void addProps(const LevelLayout& layout, Json& children) {
    // The index comes from the prop's address, so the argument must be an element of layout.props
    // itself, not a copy.
    const auto nameOf = [&](const LevelLayout::Prop& prop) {
        return fmt::format("{}_{}", prop.piece->assetName(), &prop - layout.props.data());
    };
    const auto isDoor = [](const LevelLayout::Prop& prop) { return prop.piece->role == PieceSO::Role::Door; };
    for (const auto& prop : layout.props) {
        Json object = objectOf(prop.piece->templateName, prop.x, prop.z, prop.with.json());
        object["name"] = nameOf(prop);
        // Doors at the same z learn each other's names: of doors 4 and 5, each lists the other.
        // The exact comparison works within a segment, where equal offsets are added to the same
        // start.
        for (const auto& other : layout.props)
            if (&other != &prop && other.z == prop.z && isDoor(prop) && isDoor(other))
                object["DoorController"]["_onHitDoorCallback"].push_back(nameOf(other));
        children.push_back(std::move(object));
    }
}

/// The road ends exactly at the finish line, where the end game's own ground begins.
Json roadTo(float length, const Json& colors) {
    // A length of 400 gives 430 / 50 = 8.6, so 9 pieces. Laid back from 400 they reach -50, which
    // covers the stretch behind the start.
    const int count = ceilToInt((length + roadBehindStart) / roadPieceLength);
    Json road = objectOf("surroundings/road", 0, length - roadPieceLength / 2, colors);
    road["repeat"] = {{"count", count}, {"step", {0, 0, -roadPieceLength}}};
    return road;
}

/// Scenery is written for the right side of the road.
void addScenery(const std::vector<Document>& scenery, float spacing, float length, int seed, Json& children) {
    // With a spacing of 100 and a length of 400, objects stand at 100, 200 and 300. The spacing
    // must be above zero for the loop to end.
    for (int index = 0; !scenery.empty() && float(index + 1) * spacing < length; ++index) {
        Json object = scenery[(seed + index) % scenery.size()].json();
        object["position"][2] = float(index + 1) * spacing;
        if (index % 2 == 1) {
            flip(object["position"]);
            if (object.contains("with") && object["with"].contains("direction")) flip(object["with"]["direction"]);
        }
        children.push_back(std::move(object));
    }
}

// The callback builds the segment on its own and parses the result, so that a content error in it
// is reported with the segment's name.
[[maybe_unused]] const bool segmentsChecked =
    Content::registerKind("data/levels/segments", [](const std::string& name) {
        const auto segment = loadAsset<SegmentSO>("levels/segments/" + name);
        try {
            templateFromJson(loadAsset<LevelComposerSO>("levels/composer")->templateText(*segment));
        } catch (const ContentError& error) {
            throw ContentError("segment " + name + ": " + error.what());
        }
    });

} // namespace

REGISTER(LevelComposerSO);

void LevelComposerSO::Surrounding::fields(Fields& f) {
    f("land", land)("road", road)("scenery", scenery);
}

void LevelComposerSO::fields(Fields& f) {
    f("segments", _segments)("start", _start)("gap", _gap)("runOut", _runOut)("length", _length);
    f("strength", _strength)("growthInLevel", _growthInLevel)("stakesRiseAt", _stakesRiseAt);
    f("gapPiece", _gapPiece);
    f("surroundings", _surroundings)("levelsPerSurrounding", _levelsPerSurrounding);
    f("scenerySpacing", _scenerySpacing);
}

// Interpolates between the points around the level: with (1, 1) and (11, 2), level 6 gets 1 + 1 *
// 5 / 10 = 1.5. Outside the points the nearest one's strength holds. At least one point is needed.
float LevelComposerSO::strengthAt(int number) const {
    const auto level = float(number);
    const auto next = std::ranges::find_if(_strength, [&](Vec2 point) { return point.x > level; });
    if (next == _strength.begin()) return next->y;
    const Vec2 last = *std::prev(next);
    return next == _strength.end() ? last.y : last.y + (next->y - last.y) * (level - last.x) / (next->x - last.x);
}

// Walks the list in order. A segment named by the slot is taken at once, whatever its first level
// or earlier use. For a kind, a segment that is new at exactly this level is taken on sight, while
// later ones and those already in the layout are passed over.
Handle<SegmentSO> LevelComposerSO::drawSegment(const std::string& slot, const LevelRecipe& recipe,
                                               const LevelLayout& layout, RandomGenerator& random) const {
    std::vector<Handle<SegmentSO>> open;
    for (const auto& segment : _segments) {
        if (segment->assetName() == slot) return segment;
        if (segment->kind != slot || segment->from > recipe.number || std::ranges::count(layout.segments, segment))
            continue;
        if (segment->from == recipe.number) return segment;
        open.push_back(segment);
    }
    if (open.empty()) throw ContentError(fmt::format("level {} has no segment for \"{}\"", recipe.number, slot));
    // Where there are plenty, odd and even levels share them out, so that none comes twice running.
    const int count = int(open.size());
    if (count < 8) return oneOf(open, random);
    // With 9 candidates an even seed picks among the indices 0, 2, 4, 6 and 8, an odd one among 1,
    // 3, 5 and 7.
    const int half = recipe.seed % 2;
    return open[2 * random.range(0, (count + 1 - half) / 2) + half];
}

LevelLayout LevelComposerSO::draw(const LevelRecipe& recipe, RandomGenerator& random) const {
    const LevelPlan& plan = oneOf(recipe.plans, random);
    LevelLayout layout;
    // Counts the thresholds up to and including this level: with {20, 50}, level 19 gives 1, level
    // 20 gives 2 and level 50 gives 3.
    const int stakes = 1 + int(std::ranges::upper_bound(_stakesRiseAt, recipe.number) - _stakesRiseAt.begin());
    // The loop adds a gap before each segment, so one is taken off here to let the first begin at
    // _start.
    float end = _start - _gap;
    for (std::size_t slot = 0; slot < plan.size(); ++slot) {
        if (slot % 2 == 1) layout.props.push_back({_gapPiece, 0, end + _gap / 3, _gapPiece->with});
        // With four slots and a growth of 0.4 the factors are 1, 1.1, 1.2 and 1.3.
        const float strength = strengthAt(recipe.number) * (1 + _growthInLevel * float(slot) / float(plan.size()));
        layout.segments.push_back(drawSegment(plan[slot], recipe, layout, random));
        end = place(*layout.segments.back(), end + _gap, strength, stakes, random, layout);
    }
    layout.length = end + _runOut;
    return layout;
}

bool LevelComposerSO::fits(const LevelLayout& layout, const LevelRecipe& recipe) const {
    const auto isMissedDebut = [&](const Handle<SegmentSO>& segment) {
        return segment->from == recipe.number && !std::ranges::count(layout.segments, segment);
    };
    // Both limits are included. New segments must appear, unless there is just one plan: another
    // draw of it would place the same new ones.
    return layout.length >= _length[0] && layout.length <= _length[1] &&
           (recipe.plans.size() == 1 || std::ranges::none_of(_segments, isMissedDebut));
}

LevelLayout LevelComposerSO::compose(const LevelRecipe& recipe) const {
    // The sum is done in 64 bits, so a large seed does not overflow. The generator stays outside
    // the loop, or each try would repeat the same draw.
    RandomGenerator random(std::int64_t{recipe.seed} * 7919 + recipe.number);
    LevelLayout layout;
    for (int tries = 0; tries < maxDraws; ++tries)
        if (fits(layout = draw(recipe, random), recipe)) return layout;
    throw ContentError(fmt::format("level {} (seed {}) is too long or short at {}, or has no slot for its new segment",
                                   recipe.number, recipe.seed, layout.length));
}

std::string LevelComposerSO::templateText(const LevelRecipe& recipe) const {
    const LevelLayout layout = compose(recipe);
    // With 5 levels to each of 3 surroundings, seeds 0 to 4 get the first, 5 to 9 the second, and
    // 15 the first again.
    const Surrounding& look = _surroundings.at(recipe.seed / _levelsPerSurrounding % _surroundings.size());
    Json children = Json::array();
    children.push_back(objectOf(look.land, 0, 0, {{"seed", recipe.seed}}));
    children.push_back(objectOf("surroundings/season", 0, 0));
    children.push_back(roadTo(layout.length, look.road.json()));
    addScenery(look.scenery, _scenerySpacing, layout.length, recipe.seed, children);
    addProps(layout, children);
    children.push_back(objectOf("track/finish", 0, layout.length));
    return Json{{"name", fmt::format("Level{}", recipe.seed)}, {"Level", Json::object()}, {"children", children}}
        .dump();
}

std::string LevelComposerSO::templateText(const SegmentSO& segment) const {
    RandomGenerator random;
    LevelLayout layout;
    // The segment gets the strength of the first level that may draw it, and single stakes.
    place(segment, 0, strengthAt(segment.from), 1, random, layout);
    Json children = Json::array();
    addProps(layout, children);
    return Json{{"children", children}}.dump();
}

} // namespace ys
