#include "popups/tutorial/tutorial_manager.h"

#include "engine/content/registry.h"

namespace ys {

REGISTER(TutorialManager);

} // namespace ys
