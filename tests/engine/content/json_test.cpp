#include "engine/content/json.h"
#include "platform/json.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace ys {
namespace {

/// The shortest of three runs, in seconds, so that a busy moment of the machine counts once at most.
double shortestTime(const std::function<void()>& work) {
    double shortest = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        shortest = std::min(shortest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return shortest;
}

/// A list of objects, as a save holds its rows, read through row by row.
std::string listOfRows(int rows) {
    std::string text = "[";
    for (int row = 0; row < rows; ++row)
        text += fmt::format(R"({{"id": "pet{0}", "level": {0}, "isClaimed": true}},)", row);
    text.back() = ']';
    return text;
}

void readRows(const std::string& text, int rows) {
    const Document document = Document::parse(text, "rows", Strictness::Lenient);
    const Reader root = document.root();
    ASSERT_EQ(root.size(), rows);
    for (int row = 0; row < rows; ++row) ASSERT_EQ(root[row]["level"].asInt(), row);
}

/// An object of many members, as a driver command or the remote file may be, read through member by member.
std::string objectOfMembers(int members) {
    std::string text = R"({"do": "state")";
    for (int member = 0; member < members; ++member) text += fmt::format(R"(, "m{0}": {0})", member);
    return text + "}";
}

void readMembers(const std::string& text, int members) {
    const Document document = Document::parse(text, "command");
    const Reader root = document.root();
    ASSERT_EQ(root.keys().size(), std::size_t(members) + 1);
    for (int member = 0; member < members; ++member) ASSERT_EQ(root[fmt::format("m{}", member)].asInt(), member);
    ASSERT_FALSE(root.has("m-1"));
}

TEST(JsonTest, AReadTakesTimeInProportionToItsText) {
    const struct {
        const char* name;
        std::string (*make)(int);
        void (*read)(const std::string&, int);
    } cases[] = {{"rows", listOfRows, readRows}, {"members", objectOfMembers, readMembers}};
    for (const auto& [name, make, read] : cases) {
        SCOPED_TRACE(name);
        const std::string small = make(10'000), large = make(100'000);
        const double smallTime = shortestTime([&] { read(small, 10'000); });
        const double largeTime = shortestTime([&] { read(large, 100'000); });
        // Ten times the text takes about ten times as long; a read that grows with its square took a hundred.
        EXPECT_LT(largeTime, 30 * smallTime) << smallTime << " s for 10,000, " << largeTime << " s for 100,000";
    }
}

TEST(JsonTest, AnObjectKeepsTheOrderOfItsMembersWhateverItsSize) {
    for (const int count : {3, 15, 16, 17, 40, 1000}) {
        SCOPED_TRACE(count);
        Json object = Json::object();
        std::vector<std::string> names;
        // Names that do not sort as they are added, so that only kept order can give them back.
        for (int member = 0; member < count; ++member) names.push_back(fmt::format("n{}", (member * 7919) % 10007));
        for (int member = 0; member < count; ++member) object[names[std::size_t(member)]] = member;
        object[names.front()] = -1; // an existing member keeps its place

        const auto namesOf = [](const Json& json) {
            std::vector<std::string> found;
            for (const auto& [name, value] : json.items()) found.push_back(name);
            return found;
        };
        EXPECT_EQ(namesOf(object), names);
        EXPECT_EQ(object.at(names.front()), -1);
        EXPECT_EQ(object.at(names.back()), count - 1);
        EXPECT_FALSE(object.contains("missing"));

        // Erasing keeps the order of the rest and every one of them still found.
        object.erase(names[std::size_t(count / 2)]);
        object.erase(object.begin());
        names.erase(names.begin() + count / 2);
        names.erase(names.begin());
        EXPECT_EQ(namesOf(object), names);
        for (const auto& name : names) EXPECT_TRUE(object.contains(name)) << name;

        // Copies, parsed text and comparison see the same members in the same order.
        const Json copy = object;
        const Json parsed = Json::parse(object.dump());
        EXPECT_EQ(namesOf(copy), names);
        EXPECT_EQ(namesOf(parsed), names);
        EXPECT_EQ(copy, object);
        EXPECT_EQ(parsed, object);
        for (const auto& name : names) EXPECT_EQ(parsed.at(name), object.at(name)) << name;

        object.clear();
        object["again"] = 1;
        EXPECT_EQ(object.dump(), R"({"again":1})");
    }
}

TEST(JsonTest, ANameGivenTwiceKeepsItsFirstPlaceAndLastValue) {
    std::string text = R"({"twice": 1)";
    for (int member = 0; member < 40; ++member) text += fmt::format(R"(, "m{}": 0)", member);
    text += R"(, "twice": 2})";
    const Document document = Document::parse(text, "twice");
    EXPECT_EQ(document.root().keys().front(), "twice");
    EXPECT_EQ(document.root()["twice"].asInt(), 2);
    EXPECT_EQ(document.root().keys().size(), 41u);
}

TEST(JsonTest, TextNestedTooDeeplyIsRefused) {
    const auto nested = [](int depth, std::string_view inside) {
        return std::string(std::size_t(depth), '[') + std::string(inside) + std::string(std::size_t(depth), ']');
    };
    EXPECT_NO_THROW(Document::parse(nested(128, "1"), "deep"));
    EXPECT_NO_THROW(Document::parse(nested(129, ""), "deep"));
    EXPECT_NO_THROW(Document::parse("/* [[[ */ " + nested(100, "{\"a\": 1}"), "deep"));
    std::string members;
    for (int depth = 0; depth < 100'000; ++depth) members += R"({"a":)";
    for (const std::string& text :
         {nested(129, "1"), nested(130, ""), nested(128, R"({"a": 1})"), members, std::string(100'000, '[')}) {
        try {
            Document::parse(text, "deep");
            ADD_FAILURE() << "accepted " << text.substr(0, 40);
        } catch (const ContentError& error) {
            EXPECT_STREQ(error.what(), "deep: nested too deeply");
        }
    }
}

} // namespace
} // namespace ys
