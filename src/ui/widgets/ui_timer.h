#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "platform/date.h"

namespace ys {

class Image;
class Text;

/// Counts down by the device's local clock, and switches its object off at the end.
class UITimer : public Component {
public:
    void fields(Fields& f) override;
    void Initialize(DateTime startTime, DateTime finishTime, Action onFinish = {});

private:
    void onDisable() override { stopAllRoutines(); }
    Routine countDown(DateTime startTime, DateTime finishTime, Action onFinish);

    // Both are optional.
    Handle<Image> _fillImage;
    Handle<Text> _timerTextObject;
};

} // namespace ys
