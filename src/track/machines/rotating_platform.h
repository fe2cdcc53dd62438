#pragma once

#include "track/mobility/mobility_data.h"

namespace ys {

class IEvolvable;

/// Carries its children round its axis. Once passed, it can pull the money of its target boards to the runner.
class RotatingPlatform : public Behaviour {
public:
    void fields(Fields& f) override;

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onStart() override;
    void onUpdate() override;
    void turn();
    void onMagazineToBand(Handle<IEvolvable> magazine);
    Routine pickMoneys();
    bool carriesHolders() const { return _enableRotateObjects && _platform; }

    Handle<SceneObject> _platform; // the turning part; optional
    Vec3 _rotateSpeed;             // degrees a second
    bool _enableAutoPickMoneys = false;
    bool _enableRotateObjects = false; // the holders turn with the platform; otherwise they keep facing the runner
    bool _enableDistanceRotate = false;
    float _distanceToRotate = 0;
    MobilityData _mobilityData;

    std::vector<Handle<SceneObject>> _holders;
    bool _isActive = false;
    bool _areMoneysPicked = false;
};

} // namespace ys
