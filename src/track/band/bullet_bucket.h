#pragma once

#include "engine/scene/template.h"

#include <deque>

namespace ys {

class IEvolvable;
class MagazineObject;
class RigidBody;

/// The hopper at the end of the band. It tips the magazines out, one at a time, and holds their loose bullets until the
/// hand has used them. The bullets are only for show: the hand keeps the count.
class BulletBucket : public Component {
public:
    void fields(Fields& f) override;

    void addToBucket(Handle<IEvolvable> magazine);
    void startToDischarge();
    void createFallingBullets(const MagazineObject& magazine);
    /// The newest first.
    void removeBullets(int amountOfUnitBullet);

private:
    Routine discharge(Handle<MagazineObject> magazine);

    Handle<SceneObject> _magezineTargetPoint; // its forward is the way the bullets are thrown
    Template<RigidBody> _bulletTemplate;
    float _discharginingTime = 0.2f; // seconds of each move

    std::vector<Handle<SceneObject>> _createdBullet;
    std::deque<Handle<MagazineObject>> _magazineQueue;
    bool _hasMagazineOnBucket = false;
};

} // namespace ys
