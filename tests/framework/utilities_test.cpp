/*
 * Pins down the small helpers with worked values: number formats, seeded random numbers, colours,
 * geometry, the serialized dictionary and timers. Most cases are pure calls compared with a
 * literal, and many sit at a boundary where rounding or bad input decides the result. The timers
 * and the random sequence depend on shared engine state, so their tests step frames or compare
 * that state before and after.
 */
#include "framework/data/serialized_dictionary.h"
#include "framework/util/app_utility.h"
#include "framework/util/custom_linq.h"
#include "framework/util/custom_random.h"
#include "framework/util/geometry.h"
#include "framework/util/number_parser.h"
#include "framework/util/timers.h"
#include "framework/util/utils.h"
#include "support/engine_fixture.h"

namespace ys {
namespace {

using UtilityTest = EngineTest;

TEST_F(UtilityTest, AbbreviatesAmounts) {
    // The suffix is chosen before rounding, so a value just under a limit keeps the smaller unit:
    // 999.99 becomes "1,000.0" without a K, and 999999 becomes "1000K" instead of "1M".
    for (const auto& [number, text] : {std::pair{0.f, "0"},
                                       {999, "999"},
                                       {999.5f, "999.5"},
                                       {999.99f, "1,000.0"},
                                       {1000, "1K"},
                                       {1234, "1.2K"},
                                       {1500, "1.5K"},
                                       {-2000, "-2K"},
                                       {999999, "1000K"},
                                       {1999999, "2M"},
                                       {1e9f, "1B"}})
        EXPECT_EQ(AppUtility::AbbreviateNumber(number), text);
    EXPECT_EQ(AppUtility::AbbreviateNumber(2.5e6f, true), "$2.5M");
    EXPECT_EQ(AppUtility::AbbreviateNumber(1234, false, true), "1.23K");

    // This format keeps three significant digits and uses a comma for decimals: 12345 gives
    // "12,3K", and 99999 rounds up to "100K". ZZ is the last suffix, so 1e96 has none left.
    for (const auto& [number, text] : {std::pair{-5.0, "-5"},
                                       {999, "999"},
                                       {1000, "1,00K"},
                                       {12345, "12,3K"},
                                       {99999, "100K"},
                                       {1234567, "1,23M"},
                                       {1e95, "100ZZ"},
                                       {1e96, "ERR"}})
        EXPECT_EQ(NumberParser::parseNumber(number), text);
}

TEST_F(UtilityTest, ASeededScopeRepeatsAndLeavesTheSequenceAlone) {
    const auto seeded = [] {
        // The scope needs a name so that it lives until the value is drawn. Its end puts the
        // earlier random state back.
        const auto scope = CustomRandom::Init(42);
        return Random::value();
    };
    const auto before = Random::state();
    EXPECT_EQ(seeded(), seeded());
    EXPECT_TRUE(Random::state() == before);

    std::set<int> drawn;
    // Both bounds are cut to whole numbers and the upper one is included, so 1.9 to 3.7 draws from
    // 1, 2 and 3.
    for (int i = 0; i < 100; ++i) drawn.insert(randomBetweenXYInt({1.9f, 3.7f}));
    EXPECT_EQ(drawn, (std::set{1, 2, 3}));
}

TEST_F(UtilityTest, ColoursScalesAndLines) {
    EXPECT_EQ(Utils::hexToColor("#FF8000ff"), Color::rgb(0xff8000));
    // A missing hash, too few digits or a letter outside the hexadecimal range gives black, not an
    // exception.
    for (const char* bad : {"FF8000", "#FF80", "#FF80zz"}) EXPECT_EQ(Utils::hexToColor(bad), Color::rgb(0));
    EXPECT_EQ(Utils::colorToHex({1, 0, 0.02f}), "#FF0005");
    EXPECT_EQ(Utils::scaleModifiedWithY(2, Vec3(1)), Vec3(0.5f, 2, 0.5f));
    // 125 minutes and 7 seconds are 2:05:07, and the helpers return the clock's parts, 5 and 7,
    // not the totals.
    EXPECT_EQ(Utils::getMinutesFrom(Utils::timestamp() - std::int64_t{125} * 60 - 7), 5);
    EXPECT_EQ(Utils::getSecondsFrom(Utils::timestamp() - std::int64_t{125} * 60 - 7), 7);
    // The projection stops at the end of the segment: x = 5 lies beyond it and becomes 2.
    EXPECT_EQ(MathExtension::projectPointLine({5, 1, 0}, {}, {2, 0, 0}), Vec3(2, 0, 0));
    EXPECT_EQ(MathExtension::closestPointOnLine({5, 9, 3}, {}, {2, 2, 0}), Vec3(5, 1, 0));
    for (const Vec3& point : TrigonometryUtils::randomSphere_GoldenRatio(9, 2))
        EXPECT_NEAR(glm::length(point), 2, 1e-5);
    // The first element of each key stays: 7 leaves the same remainder as 4 and is dropped.
    EXPECT_EQ(CustomLinq::DistinctBy(std::vector{3, 4, 5, 7}, [](int n) { return n % 3; }), (std::vector{3, 4, 5}));
}

TEST_F(UtilityTest, AStoredDictionaryKeepsItsOrderAndForgivesItsLists) {
    SerializedDictionary<int, std::string> names;
    // The lists are paired up to the shorter one, so key 4 has no value and is lost. The second 9
    // overwrites "a" with "c" but keeps the first one's place.
    readJson(R"({"keyData": [9, 2, 9, 4], "valueData": ["a", "b", "c"]})", names);
    EXPECT_EQ(toJson(names), R"({"keyData":[9,2],"valueData":["c","b"]})");
}

TEST_F(UtilityTest, TimersKeepTheirIntervals) {
    int requested = 0, repeated = 0;
    TaskInterval limited(1, [&] { ++requested; });
    TaskRepeater repeater(*SceneObject::create("Owner")->addComponent<FrameCounter>(), 0.9f, [&] { ++repeated; });
    repeater.activate();
    // TaskInterval lets the first request through at once and swallows those of the following
    // second, whereas the repeater waits a whole interval before its first run. The same 150
    // frames therefore give 3 runs and 2.
    for (int frame = 0; frame < 150; ++frame, step()) limited.requestTaskExecution();
    repeater.deactivate();
    stepSeconds(2);
    EXPECT_EQ(requested, 3);
    EXPECT_EQ(repeated, 2);
}

} // namespace
} // namespace ys
