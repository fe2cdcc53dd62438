/*
 * Spreads work over frames as a task, as an engine routine and as generators stepped by hand.
 * CustomCoroutineTest keeps its generators in a list and steps each one in every update. Stopping
 * only notes an address, and the noted generators are removed after the round, so none is
 * destroyed while it runs.
 */
#include "devtools/samples/routine_samples.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "platform/log.h"

namespace ys {

REGISTER(AsyncAwait_Instead_Of_Coroutines);
REGISTER(JuiceBoxTest);
REGISTER(CustomCoroutineTest);

namespace {

Routine waitOneSecond() {
    Log::info("Wait for 1 second: Time: {}", Time::now());
    co_await AwaitExtensions::GetAwaiter(TimeSpan::fromSeconds(1));
    Log::info("Done: Time: {}", Time::now());
}

Routine reportNextFrame() {
    co_await nextFrame();
    Log::info("Animation is completed.");
}

Generator<std::string_view> daysOfWeek() {
    static constexpr std::string_view days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    for (const std::string_view day : days) co_yield day;
}

Generator<int> animalNumbers() {
    for (int number = 1; number <= 10; ++number) co_yield number;
}

// Nothing here runs until the first next(), as a Generator starts suspended. Ten steps yield and
// the eleventh ends it.
CustomCoroutineTest::Steps C_TestCoroutine() {
    const float began = Time::now();
    Log::info("Elapsed Time: {}", Time::now() - began);
    for (int i = 0; i < 10; ++i) co_yield std::monostate();
}

} // namespace

void AsyncAwait_Instead_Of_Coroutines::onStart() {
    startTask(waitOneSecond());
}

void JuiceBoxTest::Props::fields(Fields& f) {
    f("targetY", targetY)("springForce", springForce)("damping", damping);
}

void JuiceBoxTest::fields(Fields& f) {
    f("_props", _props);
}

void JuiceBoxTest::playJuiceWobbleEffect() {
    if (object().scene()) _coroutine = start(reportNextFrame());
}

CustomCoroutineTest::Steps CustomCoroutineTest::VelnoWaitForSec::steps() {
    // Each resumption adds that frame's time. A delay of 0.1 with frames of 0.04 yields at 0, 0.04
    // and 0.08, then ends at 0.12. The generator works on this object's members, so the object
    // must outlive it.
    for (_elapsedTime = 0; _elapsedTime < _delay; _elapsedTime += Time::delta()) co_yield std::monostate();
}

void CustomCoroutineTest::onAwake() {
    _enumerators.clear();
    _removeList.clear();
}

void CustomCoroutineTest::onStart() {
    // Keeps the functions, not generators, so that each call begins a fresh sequence.
    _daysOfWeek = daysOfWeek;
    _animals = animalNumbers;
    StartCustomCoroutine(C_TestCoroutine());
}

void CustomCoroutineTest::coroutineExecutionLoop() {
    // A routine started during the round joins the list's end and gets its first step in the same
    // round.
    for (Steps& routine : _enumerators) safely([&] { routine.next(); });
    // Matching by address works because a list never moves its elements.
    for (const Steps* stopped : std::exchange(_removeList, {}))
        _enumerators.remove_if([stopped](const Steps& routine) { return &routine == stopped; });
}

void CustomCoroutineTest::test() const {
    for (int pass = 0; _daysOfWeek && pass < 2; ++pass)
        for (auto days = _daysOfWeek(); days.next();) Log::info("Day: {}", days.current());
}

} // namespace ys
