/*
 * Checks how JSON documents become objects, components and assets, and how plain structures are
 * stored as JSON. Sample, SampleAsset and Row list their members in fields(), which reading,
 * copying and error paths rely on. Tests put documents in place with provide() under names
 * beginning with test/ and spawn from them. Most cover one rule of merging: what a template takes
 * from its base, its file, its parameters and its overrides.
 */
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "support/engine_fixture.h"

#include <fmt/format.h>

namespace ys {
namespace {

// Templates give a mood by its name, while stored JSON has its number, so the values are uneven on
// purpose of telling number and position apart.
enum class Mood { Sad = -1, Calm, Wild = 200 };

struct Row {
    // The order here is the order of the members in stored JSON.
    void fields(Fields& f) { f("id", id)("ratio", ratio)("mood", mood)("note", note)("ticks", ticks); }

    int id = 7;
    float ratio = 0;
    Mood mood = Mood::Calm;
    std::optional<std::string> note;
    std::int64_t ticks = 0;
};

struct SampleAsset : DataAsset {
    void fields(Fields& f) override { f("size", size)("other", other); }

    int size = 0;
    Handle<SampleAsset> other;
};
REGISTER(SampleAsset);

struct Sample : Component {
    void fields(Fields& f) override {
        f("text", text)("color", color)("target", target)("peers", peers)("asset", asset)("spawn", spawn)("row", row);
    }

    std::string text;
    Color color;
    Handle<SceneObject> target;
    std::vector<Handle<Sample>> peers;
    Handle<SampleAsset> asset;
    Template<Sample> spawn;
    Row row;
    // Not listed in fields(), so a copy starts again from 0.
    int runTimeState = 0;
};
REGISTER(Sample);

using Content = EngineTest;

TEST_F(Content, EveryFileLoads) {
    // In this unnamed namespace Content is the fixture's alias, so the class has to be written
    // ys::Content. Every problem is a failure of its own, and one run shows them all.
    for (const std::string& problem : ys::Content::checkAll()) ADD_FAILURE() << problem;
}

TEST_F(Content, WhatWasProvidedIsWithdrawnAndTheFilesReadAgain) {
    // Kept as text to prove that the file itself is back after the provided document hid it.
    const std::string levels = ys::Content::document("data/levels/list").text();
    ys::Content::provide("data/levels/list", R"({"type": "LevelListSO", "levels": []})");
    // A document with "each" is a collection: its members exist at paths below its own.
    ys::Content::provide("templates/test/pair", R"({"each": {"one": {}, "two": {}}})");
    EXPECT_TRUE(ys::Content::exists("templates/test/pair/one"));
    EXPECT_NE(ys::Content::document("data/levels/list").text(), levels);

    ys::Content::withdrawProvided();
    EXPECT_EQ(ys::Content::document("data/levels/list").text(), levels);
    EXPECT_FALSE(ys::Content::exists("templates/test/pair"));
    EXPECT_FALSE(ys::Content::exists("templates/test/pair/one")) << "nor the members of a provided collection";
}

using Templates = EngineTest;

TEST_F(Templates, ExtendOverrideAndTakeParameters) {
    ys::Content::provide("templates/test/base", R"({
        "params": {"word": "a", "tint": "red"},
        "Sample": {"text": "<${word}>", "color": "$tint", "row": {"id": 1, "ratio": 2}},
        "children": [{"name": "Frame", "children": [{"name": "Label", "Sample": {}}, {"name": "Spare"}]}]})");
    ys::Content::provide("templates/test/kinds", R"({"extends": "test/base", "each": {"wide": {
        "with": {"tint": "#00ff00/0.5"}, "Sample": {"row": {"id": 5}},
        "overrides": {"Label": {"Sample": {"text": "deep"}}, "Spare": null},
        "children": [{"name": "Frame", "scale": 2},
                     {"name": "Peg${number}", "position": [0, 0, 1], "repeat": {"count": 2, "turn": [0, 90, 0]}}]}}})");

    // Word comes from this spawn and the tint from the member, each replacing the base's default.
    const auto object = spawn(R"({"extends": "test/kinds/wide", "with": {"word": "b"}})");
    const auto sample = object->getComponent<Sample>();
    // The name is that of the template at the root of the chain, not of the member.
    EXPECT_EQ(object->name(), "base(Clone)");
    EXPECT_EQ(sample->text, "<b>");
    EXPECT_EQ(sample->color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(sample->row.id, 5);
    // Rows merge field by field: the member sets the id, and the ratio is still the base's.
    EXPECT_EQ(sample->row.ratio, 2);
    EXPECT_EQ(object->find("Frame/Label")->getComponent<Sample>()->text, "deep");
    // A child with the name of an inherited one changes that child instead of adding a second.
    EXPECT_EQ(object->find("Frame")->localScale(), Vec3(2));
    // An override of null removes the object.
    EXPECT_FALSE(object->findDescendant("Spare"));
    // Repeated children are numbered from 1. Peg1 stays at (0, 0, 1), and Peg2 is turned by 90
    // degrees around y, to x = 1.
    EXPECT_NEAR(object->find("Peg2")->position().x, 1, 1e-5f);
}

TEST_F(Templates, AMemberThatExtendsStandsOnItsOwnBaseNotOnTheFilesDefaults) {
    ys::Content::provide("templates/test/base", R"({"Sample": {"text": "base", "row": {"id": 1, "ratio": 2}}})");
    ys::Content::provide("templates/test/ranks",
                         R"({"extends": "test/base", "Sample": {"text": "plain", "row": {"id": 2}},
        "each": {"private": {}, "captain": {"Sample": {"text": "captain", "row": {"id": 3}}},
                 "major": {"extends": "test/ranks/captain", "Sample": {"row": {"ratio": 4}}},
                 "stranger": {"extends": "test/base"}}})");
    // Members without a base of their own start from the file's defaults, laid over test/base. The
    // major builds on the captain, so neither "plain" nor id 2 comes back over it. The stranger
    // goes straight to test/base and gets none of the defaults.
    const struct {
        std::string_view member, text;
        int id, ratio;
    } cases[] = {{"private", "plain", 2, 2},
                 {"captain", "captain", 3, 2},
                 {"major", "captain", 3, 4},
                 {"stranger", "base", 1, 2}};
    for (const auto& expected : cases) {
        const auto sample =
            spawn(fmt::format(R"({{"extends": "test/ranks/{}"}})", expected.member))->getComponent<Sample>();
        EXPECT_EQ(sample->text, expected.text) << expected.member;
        EXPECT_EQ(sample->row.id, expected.id) << expected.member;
        EXPECT_EQ(sample->row.ratio, expected.ratio) << expected.member;
    }
}

TEST_F(Templates, ARepeatedChildMayFallOnTheOrigin) {
    const auto row = spawn(R"({"children": [{"position": [-2, 0, 0], "repeat": {"count": 3, "step": [2, 0, 0]}}]})");
    // The second copy is at -2 + 2 = 0, a position that must be kept like the others.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(row->child(i).localPosition(), Vec3(2 * i - 2, 0, 0));
}

TEST_F(Templates, CopiesRemapInnerReferencesAndShareTheRest) {
    ys::Content::provide("data/test/a", R"({"type": "SampleAsset", "size": 3, "other": "test/b"})");
    // The two assets refer to each other, so loading must cope with a circle. The second also
    // inherits its type and size.
    ys::Content::provide("data/test/b", R"({"extends": "test/a", "other": "test/a"})");
    const auto outer = spawn(R"({"children": [
        {"name": "Mark"},
        {"name": "Inner", "Sample": {"target": "Mark", "peers": "./*", "asset": "test/a"},
         "children": [{"name": "One", "Sample": {"target": "Inner"}}, {"name": "Plain"}]}]})");
    const auto original = outer->find("Inner")->getComponent<Sample>();
    original->text = "changed";
    original->runTimeState = 1;

    const auto copy = instantiate(original);
    EXPECT_EQ(copy->text, "changed");
    EXPECT_EQ(copy->runTimeState, 0);
    // Mark is outside the copied tree, so both share it. One's target is inside and must point to
    // the new Inner.
    EXPECT_EQ(copy->target, outer->find("Mark"));
    ASSERT_EQ(copy->peers.size(), 1u);
    EXPECT_EQ(copy->peers[0]->target.get(), &copy->object());
    // From the first asset to the second and back again, which ends at the same shared asset.
    EXPECT_EQ(copy->asset->other->other, original->asset);
    EXPECT_EQ(copy->asset->other->size, 3);
}

/// A template's places differ in every tree that extends it, so an asset written in place goes by its text alone.
TEST_F(Templates, AnAssetWrittenInPlaceIsSharedByItsText) {
    ys::Content::provide("templates/test/holder", R"({"Sample": {"asset": {"type": "SampleAsset", "size": 3}}})");
    // Returns the handle, so the comparisons below ask for the same asset and not for equal
    // values.
    const auto assetOf = [](std::string_view json, std::string_view path) {
        return spawn(json)->find(path)->getComponent<Sample>()->asset;
    };
    const auto first = assetOf(R"({"children": [{"name": "A", "extends": "test/holder"}]})", "A");
    EXPECT_EQ(first->size, 3);
    EXPECT_EQ(assetOf(R"({"children": [{"name": "B", "children": [{"name": "C", "extends": "test/holder"}]}]})", "B/C"),
              first);
    EXPECT_EQ(assetOf(R"({"children": [{"name": "D", "Sample": {"asset": {"type": "SampleAsset", "size": 3}}}]})", "D"),
              first);
    // One different number makes a different text, and so another asset.
    EXPECT_NE(assetOf(R"({"children": [{"name": "E", "Sample": {"asset": {"type": "SampleAsset", "size": 4}}}]})", "E"),
              first);
}

TEST_F(Templates, MistakesNameTheFileAndThePath) {
    // The position in this list matters: the case that contains itself names test/bad8, its own
    // index counted from 0.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "A", "Nope": {}}]})", "/A.Nope: unknown component"},
        {R"({"Sample": {"row": {"di": 1}}})", ".Sample.row.di: unknown field"},
        {R"({"Sample": {"row": {"mood": "Glad"}}})", ".Sample.row.mood: expected one of Sad, Calm, Wild"},
        {R"({"Sample": {"peers": [".", "Gone"]}})", ".Sample.peers[1]: there is no object"},
        {R"({"Sample": {"spawn": "test/none"}})", ".Sample.spawn: there is no template"},
        {R"({"Sample": {"spawn": {"Sample": {"text": 1}}}})", "Sample.text: expected a text"},
        {R"({"Sample": {"asset": "../settings/layers"}})", ".Sample.asset: there is no data asset"},
        {R"({"overrides": {"Gone": {}}})", "there is no \"Gone\" to override"},
        {R"({"children": [{"extends": "test/bad8"}]})", "contains itself"},
        {R"({"Sample": {"row": {"id": "7"}}})", ".Sample.row.id: expected a number"},
        {R"({"Sample": {"row": {"id": 9223372036854775807}}})", ".Sample.row.id: the number is too large"},
    };
    int number = 0;
    for (const auto& [json, expected] : cases) {
        // A fresh name for each case, so that the message must begin with the very file that holds
        // the mistake.
        const std::string name = "test/bad" + std::to_string(number++);
        ys::Content::provide("templates/" + name, json);
        try {
            // Has to throw; getting past it is the failure.
            instantiate(Template<>(name));
            ADD_FAILURE() << json;
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("assets/templates/" + name + ".json")) << message;
            EXPECT_NE(message.find(expected), message.npos) << message;
        }
    }
}

TEST_F(Templates, LoadLaterThenAnswerAtOnce) {
    ys::Content::provide("templates/test/late", "{}");
    const Template<> late("test/late");
    const auto owner = SceneObject::create("Owner"), gone = SceneObject::create("Gone");
    int answers = 0;
    late.loadAsync(owner, [&] { ++answers; });
    // Its owner is destroyed before the load completes, so this answer must not come; it would
    // show as 100.
    late.loadAsync(gone, [&] { answers += 100; });
    gone->destroyImmediately();
    EXPECT_EQ(answers, 0);
    step();
    // Already loaded by now, so the answer comes within the call and no step is needed.
    late.loadAsync(owner, [&] { ++answers; });
    EXPECT_EQ(answers, 2);
}

TEST(StoredJson, KeepsOrderAndExactNumbersAndOverwritesInPlace) {
    // The ticks exceed 2^53, so passing them through a double would change their last digits.
    Row row{1, 0.1f, Mood::Wild, std::nullopt, 3155378975999999999};
    const std::string text = toJson(row);
    EXPECT_EQ(text, R"({"id":1,"ratio":0.1,"mood":200,"note":null,"ticks":3155378975999999999})");

    Row back;
    readJson(text, back);
    // Stored JSON is read leniently, unlike templates: names match in either case, "12" becomes a
    // number and 5 a text. Null leaves the ratio alone, unknown members are passed over, and
    // members not mentioned keep their values.
    readJson(R"({"ID": "12", "ratio": null, "note": 5, "unknown": []})", back);
    EXPECT_EQ(toJson(back), R"({"id":12,"ratio":0.1,"mood":200,"note":"5","ticks":3155378975999999999})");

    // Cut short, too large for an int, and nested 100000 deep: the last must end in an error too,
    // not in an exhausted stack.
    for (const std::string& bad : {std::string("{"), std::string(R"({"id": 1e30})"), std::string(100000, '[')})
        EXPECT_THROW(readJson(bad, back), ContentError);
}

} // namespace
} // namespace ys
