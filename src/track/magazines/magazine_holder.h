#pragma once

#include "engine/scene/template.h"
#include "track/magazines/evolvable.h"

namespace ys {

class MagazineObject;

enum class FillType { Number, Rate };

/// What a level places for a magazine: it makes the one of the player's magazine level, and makes it anew after an
/// upgrade.
class MagazineHolder : public Behaviour {
public:
    void fields(Fields& f) override;

    Signal<BaseEvolvableObject&> onEvolveObjectCreated;

private:
    void onEnable() override { addListener(Events::ON_MAGAZINE_UPGRADED, &MagazineHolder::onMagazineUpgraded); }
    void onDisable() override { removeAllListeners(); }
    void onStart() override;
    void onMagazineUpgraded();
    void create(const Template<MagazineObject>& magazineTemplate);

    FillType _fillType = FillType::Number;
    int _startValue = 0;
    float _fillRate = 0;
    bool _isProtected = false;
    MagazineProtectorType _protectorType = MagazineProtectorType::None;
    bool _enableProtectorCustomHealth = false;
    float _protectorCustomHealth = 0;
    MobilityData _mobilityData;

    Handle<MagazineObject> _createdEvolveObject;
};

} // namespace ys
