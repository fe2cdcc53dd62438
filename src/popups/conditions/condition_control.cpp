/*
 * Holds the default popup rule, which throws, and the test for levels at which an offer is due.
 */
#include "popups/conditions/condition_control.h"

#include "engine/content/registry.h"

namespace ys {

REGISTER(ConditionControl);

bool ConditionControl::isConditionMet() {
    throw std::logic_error("[ConditionalControl::isConditionMet] This method mus be overriden on subclass!");
}

bool LevelWindow::contains(int level) const {
    if (!available) return false;
    // First 7, last 30 and interval 7 give 7, 14, 21 and 28.
    return level == first || (level > first && level <= last && isOnInterval(long(level) - first, interval));
}

} // namespace ys
