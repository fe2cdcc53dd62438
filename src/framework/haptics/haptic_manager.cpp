/*
 * Forwards the static calls to the manager instance, which plays single pulses or runs timed
 * series as routines. Every pulse, single or in a series, goes through feedback(), where the
 * player's switch is checked. Switching haptics off therefore mutes a running series at its next
 * pulse without ending it.
 */
#include "framework/haptics/haptic_manager.h"

#include "engine/content/fields.h"
#include "framework/data/base_data_asset.h"
#include "framework/haptics/haptic_debugger.h"
#include "framework/haptics/vibration_engines.h"

namespace ys {

REGISTER(HapticManager);

void HapticManager::Feedback(HapticFeedbackType kind) {
    if (const auto manager = instance()) manager->feedback(kind);
}

void HapticManager::Repeat(HapticFeedbackType kind, float count, float interval) {
    if (const auto manager = instance()) manager->repeat(kind, count, interval);
}

void HapticManager::CreateCustom(std::vector<HapticFeedbackType> kinds, std::vector<float> intervals) {
    if (const auto manager = instance()) manager->createCustom(std::move(kinds), std::move(intervals));
}

void HapticManager::StartHaptic(HapticFeedbackType kind, float interval) {
    if (const auto manager = instance()) manager->startHaptic(kind, interval);
}

void HapticManager::StopHaptic() {
    if (const auto manager = instance()) manager->stopHaptic();
}

void HapticManager::fields(Fields& f) {
    f("_debugger", _debugger)("_dataSO", _dataSO);
}

bool HapticManager::isSupport() const {
    return HapticAndroidInterface::hapticIsSupport();
}

// The asset stores the opposite sense, disableHaptic. _dataSO must be set before any pulse or
// series is asked for.
bool HapticManager::isActive() const {
    return !_dataSO->disableHaptic;
}

void HapticManager::setIsActive(bool active) {
    _dataSO->disableHaptic = !active;
}

void HapticManager::feedback(HapticFeedbackType kind) {
    if (!isActive()) return;
    if (_debugger) _debugger->Feedback(kind);
    HapticAndroidInterface::hapticFeedback(kind);
}

void HapticManager::repeat(HapticFeedbackType kind, float count, float interval) {
    replaceSeries(_repeatRoutine, C_Repeat(kind, count, interval));
}

// C_CustomHaptic reads intervals by the index of kinds, so a shorter interval list would be read
// past its end. The lengths are checked only while haptics are on; otherwise replaceSeries drops
// the lists unread.
void HapticManager::createCustom(std::vector<HapticFeedbackType> kinds, std::vector<float> intervals) {
    if (isActive() && kinds.size() != intervals.size())
        throw std::invalid_argument("[HapticManageR::createCustom] type and interval list length is not equal!");
    replaceSeries(_customRoutine, C_CustomHaptic(std::move(kinds), std::move(intervals)));
}

void HapticManager::startHaptic(HapticFeedbackType kind, float interval) {
    replaceSeries(_conditionalRepetableRoutine, C_ConditionalHaptic(kind, interval));
}

// Each kind of series has its own handle, so a new repeat leaves a custom series running. The old
// routine is stopped first, because overwriting its handle would lose the means to stop it.
void HapticManager::replaceSeries(RoutineHandle& series, Routine routine) {
    if (!isActive()) return;
    series.stop();
    series = start(std::move(routine));
}

Routine HapticManager::C_Repeat(HapticFeedbackType kind, float count, float interval) {
    // A fractional count rounds up: 2.5 gives three pulses. Zero or less gives none.
    for (int pulse = 0; float(pulse) < count; ++pulse) {
        feedback(kind);
        co_await seconds(interval);
    }
}

// The lists are taken by value so that they live in the coroutine across its waits. Intervals
// {0.1, 0.3} pulse about 0.1 and 0.4 seconds after the start.
Routine HapticManager::C_CustomHaptic(std::vector<HapticFeedbackType> kinds, std::vector<float> intervals) {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        co_await seconds(intervals[i]);
        feedback(kinds[i]);
    }
}

Routine HapticManager::C_ConditionalHaptic(HapticFeedbackType kind, float interval) {
    for (;;) {
        feedback(kind);
        co_await seconds(interval);
    }
}

} // namespace ys
