/*
 * Reads models written as nested parts and builds their meshes. Each part resolves its style from
 * the one it inherits, works out the places where it appears, and then adds a shape, a shadow, its
 * inner parts or another named model to a single builder. Poses multiply down the tree, while
 * styles are passed by copy, so a part's settings reach what is inside it but not its siblings.
 * Meshes loaded by name are kept in a map and shared; those written in place are built for their
 * field alone.
 */
#include "engine/render/model.h"

#include "engine/content/content.h"
#include "engine/content/field_types.h"
#include "engine/render/model_shapes.h"

#include <algorithm>
#include <charconv>

namespace ys {
namespace {

constexpr int deepestNesting = 32;
constexpr float footShade = 0.9f; // primitives darken a little towards the ground, which sets them off from each other

using ColorNames = std::map<std::string, Color, std::less<>>;

/// What a part hands down to the parts inside it.
struct Style {
    Paint paint;
    // Unset means that addPrimitive() derives it from the paint's colour.
    std::optional<Color> foot;
    ShapeDetail detail;
    ColorNames colors;    // the model's own names
    ColorNames recolored; // chosen by whoever includes it; these win
    // Counts every style read on the way down, inner parts as well as included models.
    int nesting = 0;
};

// The settings that may stand beside any kind of part; those of shapes alone are known to
// isShapeOption().
bool isCommonKey(std::string_view key) {
    constexpr std::string_view keys[] = {"at",     "on",    "rot",  "scale",  "mirror",  "repeat", "ring",
                                         "copies", "color", "fade", "colors", "recolor", "shine",  "glow",
                                         "metal",  "slot",  "flat", "bevel",  "sides",   "name",   "picture"};
    return std::ranges::find(keys, key) != std::end(keys);
}

/// Besides the usual forms: a name of the model's own, and "wood*0.8" for a darker or (above 1) paler shade.
Color readColor(const Reader& reader, const Style& style) {
    if (!reader.isText()) return readAs<Color>(reader);
    const std::string text = reader.asText();
    // The name ends at the first mark: "wood*0.8/0.5" is wood, shaded by 0.8, at half its alpha.
    const std::string name = text.substr(0, text.find_first_of("*/"));
    std::optional<Color> color = parseColor(name);
    // The later find wins, so the includer's choice beats the model's own name, which beats a
    // colour that parseColor() knows.
    for (const ColorNames* names : {&style.colors, &style.recolored})
        if (const auto found = names->find(name); found != names->end()) color = found->second;
    if (!color) reader.fail("unknown colour \"" + name + "\"");

    const auto numberAfter = [&](char mark) {
        const size_t at = text.find(mark);
        float number = 1;
        // A mark with nothing after it leaves an empty range, which from_chars reports as an
        // error. A missing mark leaves 1, which changes nothing.
        if (at != text.npos && std::from_chars(&text[at + 1], text.data() + text.size(), number).ec != std::errc())
            reader.fail("expected a number after " + std::string(1, mark));
        return number;
    };
    const float shade = numberAfter('*');
    // Up to 1 the shade multiplies; above it, 1.25 goes a quarter of the way to white.
    const Color shaded = shade <= 1 ? *color * Color{shade, shade, shade} : lerp(*color, Color{}, shade - 1);
    // The alpha comes from the unshaded colour, so that shading leaves it alone.
    return shaded.withAlpha(color->a * numberAfter('/'));
}

// The order matters. The part's own names come first, as its colours may use them; a new colour
// drops the inherited foot before "fade" can set another. "recolor" comes after both, so it does
// not change this part's own colour, only what lies inside.
Style readStyle(const Reader& part, Style style) {
    // The style carries the count through included models too, so one that includes itself ends
    // here instead of recursing without end.
    if (++style.nesting > deepestNesting) part.fail("the model includes itself");
    const auto read = [&](std::string_view key, auto& value) {
        if (part.has(key)) readValue(part[key], value);
    };
    const auto readNames = [&](std::string_view key, ColorNames& names) {
        if (!part.has(key)) return;
        const Reader table = part[key];
        // Each entry is read with the names gathered so far, so one may build on another read
        // before it.
        for (const std::string_view name : table.keys()) names[std::string(name)] = readColor(table[name], style);
    };
    readNames("colors", style.colors);
    if (part.has("color")) {
        style.paint.color = readColor(part["color"], style);
        style.foot.reset();
    }
    if (part.has("fade")) style.foot = readColor(part["fade"], style);
    readNames("recolor", style.recolored);
    read("shine", style.paint.shine);
    read("glow", style.paint.glow);
    read("metal", style.paint.metal);
    read("slot", style.paint.slot);
    read("flat", style.detail.flat);
    read("bevel", style.detail.bevel);
    read("sides", style.detail.sides);
    if (style.paint.slot < 0 || style.paint.slot > 15) part.fail("slots run from 0 to 15");
    return style;
}

Vec3 vectorOr(const Reader& reader, std::string_view key, Vec3 fallback) {
    return reader.has(key) ? readAs<Vec3>(reader[key]) : fallback;
}

Mat4 readPose(const Reader& reader) {
    const Vec3 scale = vectorOr(reader, "scale", Vec3(1));
    // The mesh builder inverts this matrix, so a flattened axis is refused here.
    if (scale.x * scale.y * scale.z == 0) reader.fail("a scale of 0 leaves nothing");
    // "at" wins where both are given. For a shape, addPrimitive() then raises what is placed by
    // "on".
    return composeMatrix(vectorOr(reader, "at", vectorOr(reader, "on", {})), euler(vectorOr(reader, "rot", {})), scale);
}

// Fails on the first key that is not in the list, so that a misspelt setting is not silently
// ignored.
void allowOnly(const Reader& reader, std::initializer_list<std::string_view> known) {
    for (const std::string_view key : reader.keys())
        if (std::ranges::find(known, key) == known.end()) reader[key].fail("unknown setting");
}

int axisIndex(char letter, const Reader& source) {
    if (letter < 'x' || letter > 'z') source.fail("the axes are x, y and z");
    return letter - 'x';
}

/// [count, step], or {"count", "step", "turn"}.
std::vector<Mat4> readRepeat(const Reader& reader) {
    const bool terse = reader.isArray();
    if (!terse) allowOnly(reader, {"count", "step", "turn"});
    const int count = (terse ? reader[0] : reader["count"]).asInt();
    const Vec3 step = terse ? readAs<Vec3>(reader[1]) : vectorOr(reader, "step", {});
    const Vec3 turn = terse ? Vec3() : vectorOr(reader, "turn", {});
    std::vector<Mat4> moves;
    // The first move changes nothing and so keeps the original. A count of 3 with the step [2, 0,
    // 0] gives the offsets 0, 2 and 4; a count of 0 leaves no place at all.
    for (int i = 0; i < count; ++i) moves.push_back(composeMatrix(step * float(i), euler(turn * float(i)), Vec3(1)));
    return moves;
}

/// A count, or [count, axis].
std::vector<Mat4> readRing(const Reader& reader) {
    const int count = reader.isArray() ? reader[0].asInt() : reader.asInt();
    Vec3 axis;
    // The axis is y unless an array names another.
    axis[reader.isArray() ? axisIndex(reader[1].asText()[0], reader) : 1] = 1;
    std::vector<Mat4> moves;
    // A count of 4 gives 0, 90, 180 and 270 degrees about the parent's origin, so a part must
    // stand away from the axis to form a circle.
    for (int i = 0; i < count; ++i) moves.push_back(glm::mat4_cast(angleAxis(360 * float(i) / float(count), axis)));
    return moves;
}

/// Each is an offset, or {"at", "rot", "scale"}.
std::vector<Mat4> readCopies(const Reader& reader) {
    std::vector<Mat4> moves;
    for (int i = 0; i < reader.size(); ++i) {
        const Reader copy = reader[i];
        if (copy.isObject()) allowOnly(copy, {"at", "rot", "scale"});
        // Unlike a repeat, this adds no unmoved original: a part that should also stay at its own
        // pose needs an offset of 0 in the list.
        moves.push_back(copy.isObject() ? readPose(copy) : composeMatrix(readAs<Vec3>(copy), {}, Vec3(1)));
    }
    return moves;
}

/// Every place at which a part appears in its parent, given the first.
std::vector<Mat4> readPlaces(const Reader& part, const Mat4& pose) {
    // Each setting multiplies the places found so far: a repeat of 3, a ring of 4 and a mirror in
    // x make 3 * 4 * 2 = 24.
    std::vector<Mat4> places{pose};
    const auto multiply = [&](const std::vector<Mat4>& moves) {
        std::vector<Mat4> product;
        // The move stands on the left, so it acts in the parent's space, after the part's own
        // pose.
        for (const Mat4& move : moves)
            for (const Mat4& place : places) product.push_back(move * place);
        places = std::move(product);
    };
    if (part.has("copies")) multiply(readCopies(part["copies"]));
    if (part.has("repeat")) multiply(readRepeat(part["repeat"]));
    if (part.has("ring")) multiply(readRing(part["ring"]));
    if (!part.has("mirror")) return places;
    for (const char letter : part["mirror"].asText()) {
        Vec3 flip(1);
        flip[axisIndex(letter, part)] = -1;
        // Keeps the unflipped places beside the flipped ones, so "xz" makes four of one. The
        // builder corrects the winding of the mirrored ones.
        multiply({Mat4(), composeMatrix({}, {}, flip)});
    }
    return places;
}

/// The member that says what a part is. Everything else must be a known setting.
std::string_view kindOf(const Reader& part) {
    std::string_view kind;
    for (const std::string_view key : part.keys()) {
        if (key == "parts" || key == "model" || key == "shadow" || isShapeName(key)) {
            // A second kind is an error, not an override, as the order of the keys should not
            // decide what is drawn.
            if (!kind.empty())
                part.fail("a part is one thing: \"" + std::string(kind) + "\" or \"" + std::string(key) + "\"");
            kind = key;
        } else if (!isCommonKey(key) && !isShapeOption(key)) {
            part[key].fail("unknown shape or setting");
        }
    }
    if (kind.empty()) part.fail(R"(expected a shape such as "box", or "parts" or "model")");
    return kind;
}

void addPrimitive(MeshBuilder& builder, const Reader& part, std::string_view kind, const Mat4& parent,
                  const Style& style) {
    const Shape shape = readShape(part, kind, style.detail);
    Mat4 pose = readPose(part);
    if (part.has("on") && !shape.points.empty()) {
        // The 0 leaves out the translation, so this is the height above the part's own origin,
        // with its turn and scale applied.
        const auto height = [&](const Shape::Point& point) { return (pose * Vec4(point.position, 0)).y; };
        // Sets the lowest point at the given height: if it lies 1 below the origin, the part rises
        // by 1.
        pose[3].y -= height(std::ranges::min(shape.points, {}, height));
    }
    const float shade = lerp(footShade, 1, style.paint.glow);
    // Without glow the foot has 0.9 of the red and green but 0.935 of the blue, which cools it a
    // little. At full glow the shade is 1 and nothing darkens.
    const Color foot = style.foot.value_or(style.paint.color * Color{shade, shade, lerp(shade, 1, 0.35f)});
    for (const Mat4& place : readPlaces(part, pose)) builder.addShape(shape, parent * place, style.paint, foot);
}

// Declared ahead because addNamed() and addPart() call each other.
void addPart(MeshBuilder& builder, const Reader& part, const Mat4& parent, const Style& inherited);

/// The name that a reader holds, once it is known to be a model's.
std::string modelName(const Reader& reader) {
    if (!modelExists(reader.asText())) reader.fail("there is no model \"" + reader.asText() + "\"");
    return reader.asText();
}

void addNamed(MeshBuilder& builder, std::string_view name, const Mat4& placement, Style style) {
    // For "trees/oak" the path is "models/trees/oak" and the collection "models/trees".
    const std::string path = "models/" + std::string(name), collection = path.substr(0, path.rfind('/'));
    const Document document = Content::document(path);
    // Names belong to the file that defines them. The recolored ones stay, which is how an
    // includer reaches into the model.
    style.colors.clear();
    // A bare list has nowhere to receive the defaults of its file.
    if (document.root().isArray() && Content::exists(collection))
        style = readStyle(Content::document(collection).root(), style);
    addPart(builder, document.root(), placement, style);
}

// A list hands the same inherited style to each of its items.
void addPart(MeshBuilder& builder, const Reader& part, const Mat4& parent, const Style& inherited) {
    if (part.isArray()) {
        for (int i = 0; i < part.size(); ++i) addPart(builder, part[i], parent, inherited);
        return;
    }
    // Comes before the style is read, so that unknown keys are reported first.
    const std::string_view kind = kindOf(part);
    const Style style = readStyle(part, inherited);
    // Shapes find their pose themselves, because "on" needs the finished shape's height.
    if (isShapeName(kind)) return addPrimitive(builder, part, kind, parent, style);

    for (const Mat4& place : readPlaces(part, readPose(part))) {
        const Mat4 placement = parent * place;
        if (kind == "parts") {
            addPart(builder, part[kind], placement, style);
        } else if (kind == "model") {
            // Built again for each place rather than taken from the loaded models, since the style
            // handed down can change its look.
            addNamed(builder, modelName(part[kind]), placement, style);
        } else {
            const auto radius = readAs<Vec2>(part[kind]);
            // The ellipse lies in the placement's x and z axes and scales with them: the radii [2,
            // 1] at a scale of 0.5 give half axes of 1 and 0.5.
            builder.addShadow({placement[3], placement[0] * radius.x, placement[2] * radius.y, 1});
        }
    }
}

MeshRef buildModel(const Reader& reader) {
    MeshBuilder builder;
    addPart(builder, reader, {}, {});
    return builder.build();
}

std::map<std::string, MeshRef, std::less<>>& loadedModels() {
    static std::map<std::string, MeshRef, std::less<>> models;
    return models;
}

// The variable exists only so that the registration runs during static initialisation.
[[maybe_unused]] const bool checked = Content::registerKind("models", [](const std::string& name) { loadModel(name); });

} // namespace

MeshRef loadModel(std::string_view name) {
    auto& models = loadedModels();
    if (const auto found = models.find(name); found != models.end()) return found->second;
    MeshBuilder builder;
    addNamed(builder, name, {}, {});
    // Stored only once it is built, so a model that throws leaves no entry and is tried again at
    // the next call.
    return models.emplace(name, builder.build()).first->second;
}

int loadedModelCount() {
    return int(loadedModels().size());
}

bool modelExists(std::string_view name) {
    return Content::exists("models/" + std::string(name));
}

void Codec<MeshRef>::read(const Reader& reader, MeshRef& value) {
    // Null clears the field, so a mesh it held before does not linger.
    if (reader.isNull()) return value.reset();
    value = reader.isText() ? loadModel(modelName(reader)) : buildModel(reader);
}

void Codec<MeshRef>::write(Writer writer, const MeshRef& value) {
    // Finds the name by the mesh's identity, not its content. A mesh written in place or made at
    // run time has no entry and is written as null.
    for (const auto& [name, mesh] : loadedModels())
        if (mesh == value) return writer.set(name);
    writer.setNull();
}

} // namespace ys
