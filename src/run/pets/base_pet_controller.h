#pragma once

#include "framework/events/behaviour.h"

namespace ys {

class PlayerController;

// Placeholder: does not fire.
class BasePetController : public Behaviour {
public:
    void init(Handle<PetSO>) {}

    Handle<PlayerController> playerController;
};

} // namespace ys
