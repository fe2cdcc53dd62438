#pragma once

#include "framework/singletons/singleton.h"

namespace ys {

/// The boot object: fixes the frame rate, starts the stopwatch and announces every loaded scene on the bus.
class ApplicationInitializer : public SingletonDontDestroy<ApplicationInitializer> {
public:
    /// Makes room for the many short tweens of the interface.
    static void initializeTweens();
    /// Once for the launch, before any scene: hands memory back whenever the system runs short.
    static void RunOnStart();
    static void OnLowMemory();
    /// Stops game time while the game is hidden.
    void onHideGame(bool isGameShown);

protected:
    void onAwake() override;

    // Start-up work of a derived boot object, in the order in which it runs.
    virtual void setLanguage() {}
    virtual void setConfigData() {}
    /// Also when focus returns.
    virtual void updateGameData() {}
    /// Also when the game quits.
    virtual void setDatabaseOperations() {}

private:
    int executionOrder() const override { return BootOrder::Application; }
    void onEnable() override;
    void onDisable() override;
    void onStart() override { applicationDidStart(); }
    void onFocus(bool focused) override;
    void onPause(bool paused) override;
    void onQuit() override;

    void applicationDidStart();
    void OnSceneLoaded(Scene& scene);
};

} // namespace ys
