#pragma once

#include "engine/canvas/sprite.h"
#include "framework/events/behaviour.h"
#include "progress/records/upgrade_type.h"

namespace ys {

class Text;

/// An upgrade tile that stands on its own and takes only money. Its object has the Button and the Image.
class UpgradeButton : public Behaviour {
public:
    void fields(Fields& f) override;

protected:
    virtual bool isAvailable() const { return true; }

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onStart() override;
    void onUpdate() override { showAvailability(); }
    void showAvailability();
    void showLevel();
    void buy();

    UpgradeType _upgradeType = UpgradeType::None;
    Handle<Text> _nameText, _levelNumber, _costText;
    Sprite _activeSprite, _passiveSprite;
    bool _completed = false;
};

} // namespace ys
