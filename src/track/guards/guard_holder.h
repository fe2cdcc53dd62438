#pragma once

#include "engine/scene/template.h"
#include "track/mobility/mobility_data.h"

namespace ys {

class BaseEvolvableObject;
class GuardObject;

/// What a level places for a guard or a turret: it makes the one of its id, a second after it starts.
class GuardHolder : public Component {
public:
    /// The living plain guards of this level.
    static int CreatedGuardGuard() { return _createdGuardGuard; }
    /// Falling to 0 is an objective point.
    static void setCreatedGuardGuard(int count);

    void fields(Fields& f) override;

    // Only for plain guards and bosses.
    Signal<> onDead;
    Signal<GuardObject&> onCreateGuard;

private:
    void onStart() override;
    void onDisable() override;
    void create(const Template<BaseEvolvableObject>& guardTemplate);

    static inline int _createdGuardGuard = 0;

    int _guardId = 0;
    int _startValue = 0;
    MobilityData _mobilityData;
    Handle<GuardObject> _guard;
};

} // namespace ys
