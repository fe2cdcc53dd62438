#pragma once

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/template.h"
#include "platform/preferences.h"
#include "platform/remote_source.h"
#include "support/captured_log.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

namespace ys {

/// A bare engine without the game. A test fails if it logs an error that it does not take with takeProblems().
class EngineTest : public testing::Test {
protected:
    static constexpr float frameSeconds = 1.f / 60;

    /// Input, the window's size, the remote values, the preferences and the device's clock are the process's: each test
    /// starts from those of a launch without a data folder.
    EngineTest() {
        useTestClock();
        InputFeed::reset();
        Screen::setWindowSize(540, 960);
        RemoteSource::values().clear();
        Preferences::deleteAll();
    }

    void TearDown() override { EXPECT_EQ(log.takeProblems(), ""); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.frame(frameSeconds);
    }
    void stepSeconds(float duration) { step(roundToInt(duration / frameSeconds)); }
    /// Puts the object that this JSON describes into the scene.
    static Handle<SceneObject> spawn(std::string_view json, SceneObject* parent = nullptr) {
        return instantiate(templateFromJson(json), parent);
    }

    CapturedLog log;
    Engine engine;
};

} // namespace ys
