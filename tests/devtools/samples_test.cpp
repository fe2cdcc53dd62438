/*
 * Tries out the sample components, a hand-made coroutine runner, a viewer turned by the mouse and
 * the chart data record. The fixture boots the sample scene for each test, and components are
 * spawned from JSON text or found in the scene. Results are read from the log, from counters that
 * the routines share with the test, or from the objects themselves.
 */
#include "devtools/charts/graph_data_so.h"
#include "devtools/samples/routine_samples.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/game_fixture.h"

namespace ys {
namespace {

class DevSamplesTest : public GameTest {
protected:
    DevSamplesTest() { boot("DevSamples"); }
    static Handle<SceneObject> spawn(std::string_view json) { return instantiate(templateFromJson(json)); }
};

TEST_F(DevSamplesTest, SamplesLogWhatTheyShow) {
    spawn(R"({"ComponentA": {}, "ComponentB": {}, "NotifyPropertyChangesTest": {},
              "AsyncAwait_Instead_Of_Coroutines": {}, "RefDispatcher": {}, "IndexerSyntaxTest": {}})");
    // A second ComponentA must add no line, as the loop below expects its text once for both.
    spawn(R"({"ComponentA": {}})");
    // The handle turns false when the object is destroyed, which has to happen within the 4.2
    // seconds stepped below.
    const auto doomed = spawn(R"({"DispatcherNoNeedRemoveListenerTestScript": {}, "SingletonClassTestScript": {}})");
    expectError("'strength' cannot be found in data!");
    stepSeconds(4.2f);
    for (const char* line : {"ComponentA::", "e.PropertyName", "Done: Time: 1", "'age' data returned."})
        EXPECT_EQ(logged(line), 1) << line;
    EXPECT_EQ(logged("ComponentB::"), 0);
    EXPECT_FALSE(doomed || findObjectNamed("LevelUp"));
}

// Adds one per round and throws when the limit is reached: with 2, the first round yields and the
// second throws. The counter is held by reference, so it must outlive the routine.
CustomCoroutineTest::Steps countUntilThrow(int& count, int limit) {
    while (++count < limit) co_yield std::monostate();
    throw std::runtime_error("enough");
}

TEST_F(DevSamplesTest, HandMadeRunnerGoesOnAfterAnError) {
    const auto runner = spawn(R"({"CustomCoroutineTest": {}})")->getComponent<CustomCoroutineTest>();
    int first = 0, second = 0, third = 0;
    runner->StartCustomCoroutine(countUntilThrow(first, 2));
    runner->StartCustomCoroutine(countUntilThrow(second, 100));
    const auto& stopped = runner->StartCustomCoroutine(countUntilThrow(third, 100));
    step(2);
    runner->StopCustomCoroutine(stopped);
    step(3);
    expectError("enough");
    // Five rounds have run: the first routine threw in round two, the second counted them all, and
    // the third, stopped after round two, still took part in round three.
    EXPECT_EQ(std::tuple(first, second, third), std::tuple(2, 5, 3)) << "a stopped routine leaves after the next round";
    runner->test();
    EXPECT_EQ(logged("Day: "), 14);
}

TEST_F(DevSamplesTest, ViewerTurnsByTheDragAndKeepsItsZoomLimits) {
    const auto viewer = findObjectNamed("Viewer");
    InputFeed::hover({500, 500});
    InputFeed::mouseButton(1, true);
    step();
    // The drag is 100 pixels to the left and turns the viewer by 30 degrees in all, although the
    // button stays down for sixty frames.
    InputFeed::hover({400, 500});
    for (int i = 0; i < 60; ++i) {
        InputFeed::wheel(1);
        step();
    }
    EXPECT_NEAR(viewer->eulerAngles().y, 30, 0.1f);
    EXPECT_EQ(viewer->localScale(), Vec3(3));
}

TEST_F(DevSamplesTest, ChartDataIsFilledByItsCallbackAndReadsBack) {
    GraphDataSO chart, copy;
    chart.initialize("Rate", "points", "shots", true);
    // The y value records the flag. A single point with y 2 therefore means one call, made with
    // the flag set.
    chart.addNewSubgraph("curve", {}, [](auto& subgraph, bool fresh) { subgraph.addGraphData(1, fresh ? 2 : 3); });
    chart.addNewSubgraph("bare", {}, {});
    // Filling must also cope with a subgraph that has no callback and with a name that was never
    // added.
    for (const char* name : {"curve", "bare", "unknown"}) chart.addNewData(name);
    readJson(chart.jsonFormat(), copy);
    EXPECT_EQ(copy.fileName(), "GraphDataSO_Rate");
    ASSERT_EQ(copy.subgraphDatas.at(0).points.size(), 1u);
    EXPECT_EQ(copy.subgraphDatas[0].points[0].yAxisData, 2);
}

} // namespace
} // namespace ys
