/*
 * Pins the numeric basics to fixed results: random draws, rounding, noise, number formatting and
 * parsing, and curves and gradients read from JSON. Most tests run a table of inputs against
 * expected values. The Random functions share one global state, which each draw moves on, so a
 * test that needs known draws seeds or restores it first. Curves are read through fromJson, then
 * written and read again, so that reading and writing are checked against each other.
 */
#include "engine/content/fields.h"
#include "engine/core/curve.h"
#include "engine/core/format.h"
#include "engine/core/noise.h"
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

namespace ys {
namespace {

TEST(Random, KeepsItsSequenceForGood) {
    RandomGenerator generator(42);
    const std::array drawn{generator.next(), generator.next(), generator.next()};
    // These literals fix the algorithm itself: a generator that is just as random but draws other
    // numbers from seed 42 fails here.
    EXPECT_EQ(drawn, (std::array{3270867926u, 1795671209u, 1924641435u}));
}

TEST(Random, ARestoredStateGoesOnAsIfNothingWasDrawn) {
    Random::seed(7);
    const Random::State saved = Random::state();
    const float expected = Random::value();
    // The new seed and the extra draw disturb the shared state, so the last comparison holds only
    // if setState brings back what state() saved.
    Random::seed(99);
    Random::value();
    Random::setState(saved);
    EXPECT_EQ(Random::value(), expected);
}

TEST(Random, RangesKeepTheirBounds) {
    std::set<int> rising, falling;
    for (int i = 0; i < 500; ++i) {
        // The second bound is left out whichever way the range runs: -1 to 2 gives -1, 0, 1, and 2
        // to -1 gives 2, 1, 0.
        rising.insert(Random::range(-1, 2));
        falling.insert(Random::range(2, -1));
        // The width of this range is 2^32 - 1, which overflows an int.
        EXPECT_LT(Random::range(INT_MIN, INT_MAX), INT_MAX);
        EXPECT_NEAR(Random::range(1.f, 3.f), 2, 1);
        EXPECT_LE(glm::length(Random::insideUnitSphere()), 1);
    }
    EXPECT_EQ(rising, (std::set{-1, 0, 1}));
    EXPECT_EQ(falling, (std::set{0, 1, 2}));
    EXPECT_EQ(Random::range(4, 4), 4);
    std::vector<int> none;
    EXPECT_THROW(Random::pick(none), std::out_of_range);
}

TEST(Random, ShuffleReachesEveryOrder) {
    std::set<std::string> orders;
    for (int i = 0; i < 200; ++i) {
        std::string letters = "abc";
        Random::shuffle(letters);
        orders.insert(letters);
    }
    // Three letters have 3! = 6 orders, and 200 even shuffles practically cannot miss one.
    EXPECT_EQ(orders.size(), 6u);
}

TEST(Numbers, RoundHalvesToEvenAndConvertEveryFloat) {
    // 0.49999997f is the float just below a half; adding 0.5 to it in float gives 1, so rounding
    // by add and floor would fail.
    const std::pair<float, int> rounded[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.49999997f, 0}, {1e20f, INT_MAX}};
    for (const auto& [value, expected] : rounded) EXPECT_EQ(roundToInt(value), expected) << value;
    // A plain cast of NaN or infinity to int is undefined, hence the fixed results: 0 for NaN and
    // the nearest limit for infinity.
    EXPECT_EQ(toInt(NAN), 0);
    EXPECT_EQ(toInt(-INFINITY), INT_MIN);
    EXPECT_EQ(toInt(-1.9), -1);
    EXPECT_EQ(floorToInt(-0.5f), -1);
    EXPECT_EQ(ceilToInt(1e-7f), 1);
}

TEST(Noise, IsSmoothAndVariesOnWholeCoordinates) {
    EXPECT_NEAR(perlinNoise(3.2f, 1), perlinNoise(3.21f, 1), 0.02);
    // Classic gradient noise has the same value at whole coordinates, so these two points would be
    // equal there.
    EXPECT_NE(perlinNoise(1, 0), perlinNoise(2, 0));
}

TEST(Format, FillsItems) {
    // Halves round away from zero here, unlike in roundToInt: 2.5 gives 3. The float 1.005f lies
    // slightly below 1.005, yet gives 1.01, so rounding works on its short decimal form. A result
    // of zero loses its minus sign.
    const std::tuple<const char*, FormatArg, const char*> cases[] = {
        {"{0}", 0.1f, "0.1"},
        {"{0}", 250.f, "250"},
        {"{0}", -0.f, "0"},
        {"{0}", 1e20f, "1E+20"},
        {"{0}", 0.00001f, "1E-05"},
        {"{0}", INT64_MIN, "-9223372036854775808"},
        {"{0:0}", 2.5f, "3"},
        {"{0:0}", -0.4f, "0"},
        {"{0:00}", 7, "07"},
        {"{0:0.##}", 1.f, "1"},
        {"{0:0.##}", 1.005f, "1.01"},
        {"{0:0.##}", 0.004, "0"},
        {"{0:0.##}", 0.005, "0.01"},
        {"{0:0.##}", 9.999f, "10"},
        {"{0:0.000}", 0.05f, "0.050"},
        {"{0:D2}", -5, "-05"},
        {"{0:D3}", 1200, "1200"},
        {"{0:F2}", 3, "3.00"},
        {"{0:N1}", 999.99f, "1,000.0"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:E3}", 99999.0, "1.000E+005"},
        {"{0:0%}", 0.25f, "25%"},
        {"{{{0,3}}}{0,-2}|", 1, "{  1}1 |"},
        {"x{0:F2}", "text", "xtext"},
    };
    for (const auto& [format, value, expected] : cases) EXPECT_EQ(formatText(format, value), expected) << format;
}

TEST(Format, ReportsAFormatThatDoesNotFit) {
    for (const char* format : {"{1}", "{0", "0}", "{}", "{a}", "{-1}", "{0:D2}", "{0:Q}"})
        EXPECT_THROW(formatText(format, 1.5f), FormatError) << format;
}

TEST(Format, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(parseInt(" +12\n"), 12);
    EXPECT_EQ(parseFloat("-1.5e2"), -150.f);
    EXPECT_EQ(parseBool("TRUE "), true);
    for (const char* text : {"", "1.5", "12x", "+-1", "2147483648", "1 2"}) EXPECT_FALSE(parseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(parseFloat(text)) << text;
}

template <class T>
T fromJson(std::string_view text) {
    return readAs<T>(Document::parse(text, "test").root());
}

TEST(Curve, ReadsEveryFormAndSurvivesWriting) {
    // The list [0, 4, 2] spreads its keys evenly over 0 to 1, so 0.25 is halfway from 0 to 4.
    // Pairs are time and value, held flat outside the keys; a third number is the slope.
    const std::tuple<const char*, float, float> cases[] = {
        {"3", 0.5f, 3},
        {"[0, 4, 2]", 0.25f, 2},
        {"[[1, 10], [3, 20]]", 0, 10},
        {"[[1, 10], [3, 20]]", 1.5f, 12.5f},
        {"[[1, 10], [3, 20]]", 9, 20},
        {"[[0, 0, 0], [1, 1, 2]]", 0.5f, 0.25f},
        {R"({"smooth": [0, 1]})", 0.25f, 0.15625f},
        {R"({"smooth": [0, 1, 1]})", 0.75f, 1},
    };
    for (const auto& [json, time, expected] : cases) {
        const auto curve = fromJson<Curve>(json);
        EXPECT_FLOAT_EQ(curve.evaluate(time), expected) << json;
        EXPECT_FLOAT_EQ(fromJson<Curve>(toJson(curve)).evaluate(time), expected) << json;
    }
    EXPECT_THROW(fromJson<Curve>("[[1, 0], [0, 1]]"), ContentError);
}

TEST(Curve, GradientsBlendBetweenKeys) {
    EXPECT_EQ(fromJson<Gradient>(R"(["#ff0000", "#0000ff00"])").evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(fromJson<Gradient>(R"([[0.5, "#000000"], [1, "#ffffff"]])").evaluate(0.2f), (Color{0, 0, 0, 1}));
    // Three plain numbers are one opaque colour, not three keys.
    EXPECT_EQ(fromJson<Gradient>("[0, 1, 0]").evaluate(1), (Color{0, 1, 0, 1}));
}

} // namespace
} // namespace ys
