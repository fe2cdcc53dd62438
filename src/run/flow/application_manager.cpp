/*
 * Requests 60 frames a second at the start and switches the time scale between 0 and 1.
 */
#include "run/flow/application_manager.h"

#include "engine/content/registry.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace ys {

REGISTER(ApplicationManager);

// True means that the game is visible again, despite the method's name.
void ApplicationManager::onHideGame(bool isGameShown) {
    Time::setScale(isGameShown ? 1 : 0);
}

void ApplicationManager::onStart() {
    Engine::current().targetFrameRate = 60;
}

} // namespace ys
