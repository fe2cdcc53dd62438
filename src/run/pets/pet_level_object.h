#pragma once

#include "framework/events/behaviour.h"

namespace ys {

/// A pet that waits on the track. The runner who touches it has it for the rest of the run.
class PetLevelObject : public Behaviour {
public:
    void fields(Fields& f) override;
    void assignPetSO(Handle<PetSO> petSO);

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;

    Handle<PetSO> _petSO;
    Vec3 _initLocalRotation;
    Vec3 _initLocalScale{1};
    Handle<SceneObject> _groundVFXSpawnPoint;
    /// The pet takes its place.
    Handle<SceneObject> _placeHolderObject;
};

} // namespace ys
