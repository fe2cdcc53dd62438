/*
 * Registers EventTrigger; the passing on of events is inline in its header.
 */
#include "engine/canvas/event_trigger.h"

#include "engine/content/registry.h"

namespace ys {

REGISTER(EventTrigger);

} // namespace ys
