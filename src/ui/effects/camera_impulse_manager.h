#pragma once

#include "framework/singletons/singleton.h"

namespace ys {

class ImpulseSource;

/// Shakes the camera through the impulse source beside it.
class CameraImpulseManager : public BaseSingleton<CameraImpulseManager> {
public:
    /// At the source's own strength.
    static void shakeCamera();
    static void shakeCamera(float power);

private:
    void onAwake() override;

    Handle<ImpulseSource> _impulseSource;
    float _initialPower = 1;
};

} // namespace ys
