#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/component.h"
#include "framework/haptics/haptic_feedback_type.h"

#include <optional>

namespace ys {

/// One pulse as a debug overlay shows it: a box in the colour of its kind that shrinks away over its life.
struct HapticFeedbackData {
    explicit HapticFeedbackData(HapticFeedbackType kind);

    /// 0 at the pulse, 1 once it is over.
    float progress() const;
    /// The box of the index-th pulse, in pixels: 100 wide at first, then shrinking towards its lower right.
    Rect box(int index) const;
    bool isComplete() const;

    HapticFeedbackType type;
    float startTime; // seconds of game time
    float lifeTime;  // seconds
    Color color;
};

/// A place for an overlay of recent pulses, attached to the haptic manager. It keeps no pulses and draws nothing.
class HapticDebugger : public Component {
public:
    void fields(Fields& f) override;
    /// Hears every pulse that the manager lets through.
    void Feedback(HapticFeedbackType) {}
    /// Empty until the first update.
    const std::optional<std::vector<HapticFeedbackData>>& lastFeedbacks() const { return _lastFeedbacks; }

private:
    void onStart() override { _lastFeedbacks.emplace(); }

    Sprite _debugTexture;
    std::optional<std::vector<HapticFeedbackData>> _lastFeedbacks;
};

} // namespace ys
