#pragma once

#include "framework/events/behaviour.h"

namespace ys {

// Placeholder: cannot be picked up.
class PetLevelObject : public Behaviour {
public:
    void assignPetSO(Handle<PetSO>) {}
};

} // namespace ys
