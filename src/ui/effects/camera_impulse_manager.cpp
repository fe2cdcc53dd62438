/*
 * Fires camera shakes through static calls that reach the one instance, and do nothing while there
 * is none.
 */
#include "ui/effects/camera_impulse_manager.h"

#include "engine/camera/impulse_source.h"
#include "engine/content/fields.h"

namespace ys {

REGISTER(CameraImpulseManager);

void CameraImpulseManager::onAwake() {
    BaseSingleton::onAwake();
    _impulseSource = getComponent<ImpulseSource>();
    // Kept because shakeCamera(power) overwrites the gain on the source, and a plain shake would
    // otherwise repeat that strength.
    _initialPower = _impulseSource->definition.amplitudeGain;
}

void CameraImpulseManager::shakeCamera() {
    if (const auto self = instance()) shakeCamera(self->_initialPower);
}

void CameraImpulseManager::shakeCamera(float power) {
    const auto self = instance();
    if (!self) return;
    self->_impulseSource->definition.amplitudeGain = power;
    self->_impulseSource->generateImpulse();
}

} // namespace ys
