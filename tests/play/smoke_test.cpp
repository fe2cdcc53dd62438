#include "run/bullets/bullet.h"
#include "support/run_fixture.h"

namespace ys {
namespace {

using Smoke = RunTest;

TEST_F(Smoke, ANewPlayerStartsTheFirstRunAndShoots) {
    boot();
    waitForMenu();
    startRun();
    EXPECT_TRUE(stepUntil([] { return findObject<Bullet>(); }, 1));
    runTo(40);
}

} // namespace
} // namespace ys
