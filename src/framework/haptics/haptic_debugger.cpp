/*
 * Gives each pulse a colour and lifetime by kind, then derives its fade and box from game time
 * alone, so a pulse needs no update of its own.
 */
#include "framework/haptics/haptic_debugger.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"

namespace ys {

REGISTER(HapticDebugger);

namespace {

struct Look {
    Color color;
    float lifeTime; // seconds
};

Look lookOf(HapticFeedbackType kind) {
    switch (kind) {
    case HapticFeedbackType::FeedbackLight: return {{0, 1, 0, 1}, 0.25f};
    case HapticFeedbackType::FeedbackMedium: return {{1, 0.92156863f, 0.015686275f, 1}, 0.35f};
    case HapticFeedbackType::FeedbackHeavy: return {{1, 0, 0, 1}, 0.45f};
    default: return {{1, 1, 1, 1}, 1};
    }
}

} // namespace

HapticFeedbackData::HapticFeedbackData(HapticFeedbackType kind)
    : type(kind), startTime(Time::now()), lifeTime(lookOf(kind).lifeTime), color(lookOf(kind).color) {}

float HapticFeedbackData::progress() const {
    return clamp01((Time::now() - startTime) / lifeTime);
}

// The offset grows by half of what the side loses, so the centre stays put. At progress 0.5 the
// box of index 1 is 50 wide at (125, 25), still centred on (150, 50).
Rect HapticFeedbackData::box(int index) const {
    const float p = progress();
    const float side = 100 - 100 * p;
    return {p * 50 + float(index) * 100, p * 50, side, side};
}

bool HapticFeedbackData::isComplete() const {
    return lifeTime < Time::now() - startTime;
}

void HapticDebugger::fields(Fields& f) {
    f("_debugTexture", _debugTexture);
}

} // namespace ys
