#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ys {

/// A gate that hands the runner a second weapon. It stops bullets.
class DualWeaponDoor : public Component {
public:
    void fields(Fields& f) override;

protected:
    virtual void giveWeapons();

private:
    void onTriggerEnter(Collider& other) override;

    Handle<SceneObject> _prize; // jumps at every shot
    Template<> _enterEffect;
    bool _active = true;
};

/// The same for a second and a third weapon.
class TripleWeaponDoor : public DualWeaponDoor {
    void giveWeapons() override;
};

} // namespace ys
