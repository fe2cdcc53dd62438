/*
 * Sets up the application at launch and passes engine events on to the game. onAwake() sets the
 * frame rate, the stopwatch and the tween pool, and the later start runs the virtual hooks for
 * language, configuration, game data and database. While the object is enabled, each scene load is
 * sent out through the Dispatcher. The low-memory handler is static and does not depend on the
 * object.
 */
#include "framework/boot/application_initializer.h"

#include "engine/content/registry.h"
#include "engine/content/template_store.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "framework/crash/crash_report_proxy.h"
#include "framework/events/dispatcher.h"
#include "platform/log.h"

namespace ys {

REGISTER(ApplicationInitializer);

namespace {
constexpr int frameRate = 60;
constexpr int tweenCapacity = 500, sequenceCapacity = 250;
} // namespace

void ApplicationInitializer::onAwake() {
    SingletonDontDestroy::onAwake();
    Engine::current().targetFrameRate = frameRate;
    DebugTimer::initialize();
    initializeTweens();
}

void ApplicationInitializer::initializeTweens() {
    // Tweens and sequences share one reserve, here 500 + 250 = 750.
    reserveTweens(tweenCapacity + sequenceCapacity);
}

void ApplicationInitializer::onEnable() {
    Scenes::loaded().add(this, &ApplicationInitializer::OnSceneLoaded);
}

void ApplicationInitializer::onDisable() {
    Scenes::loaded().remove(this, &ApplicationInitializer::OnSceneLoaded);
}

void ApplicationInitializer::applicationDidStart() {
    Log::info("[ApplicationInitializer::applicationDidStart]");
    Engine::current().verticalSync = false;
    Engine::current().targetFrameRate = frameRate;
    setLanguage();
    setConfigData();
    updateGameData();
    setDatabaseOperations();
}

void ApplicationInitializer::OnSceneLoaded(Scene& scene) {
    // The first of all scenes holds the objects that survive loads.
    const bool isAlone = Scenes::all().size() <= 2;
    // The surviving scene plus one other makes 2, logged as "Single"; a third loaded scene makes
    // it "Additive".
    Log::info("Loaded scene: {} mode: {}", scene.name(), isAlone ? "Single" : "Additive");
    // A scene can finish loading while no Dispatcher exists; the event is then dropped and
    // reported.
    if (Dispatcher::instance())
        dispatchEvent(Events::SceneLoaded, scene);
    else
        CrashReportProxy::LogException("[ApplicationInitializer::OnSceneLoaded] Dispatcher is null!");
}

void ApplicationInitializer::onFocus(bool focused) {
    // Losing focus is ignored; only its return refreshes the game data.
    if (!focused) return;
    Log::info("[ApplicationInitializer::onFocus]");
    updateGameData();
}

void ApplicationInitializer::onPause(bool paused) {
    Log::info("[ApplicationInitializer::onPause] {}", paused ? "True" : "False");
}

void ApplicationInitializer::onQuit() {
    setDatabaseOperations();
    SingletonDontDestroy::onQuit();
}

void ApplicationInitializer::RunOnStart() {
    static bool registered = false;
    // The flag lasts as long as the process, so a repeated call does not add the handler a second
    // time.
    if (!std::exchange(registered, true)) Engine::lowMemory().add(&ApplicationInitializer::OnLowMemory);
}

void ApplicationInitializer::OnLowMemory() {
    Log::info("[ApplicationInitializer::OnLowMemory]");
    systemOf<TemplateStore>().releaseUnused();
}

void ApplicationInitializer::onHideGame(bool isGameShown) {
    // True means that the game is visible. At scale 0 game time stands still, and so does
    // DebugTimer, which measures it.
    Time::setScale(isGameShown ? 1 : 0);
}

} // namespace ys
