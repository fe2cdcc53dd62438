#pragma once

#include <functional>

#include "engine/canvas/pointer.h"
#include "engine/scene/component.h"

namespace ys {

class Image;
class Text;
class WeaponSO;

/// A tile that offers a weapon, with its bullets and damage, for as long as it is held down.
class UIWeaponSelectionItem : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    using SelectAction = std::function<void(Handle<WeaponSO>, UIWeaponSelectionItem&)>;

    void fields(Fields& f) override;
    void setData(Handle<WeaponSO> weaponSO, int count, float damage, SelectAction onSelectAction);
    void updateCount(int count);
    void updateDamage(float damage);
    void selected() { showSelection(true); }
    void unSelected() { showSelection(false); }
    /// For good.
    void disabled();
    void overrideSelectionStatus(bool status);

    void onPointerDown(const PointerEvent&) override { overrideSelectionStatus(true); }
    void onPointerUp(const PointerEvent&) override { overrideSelectionStatus(false); }

    bool isSelectedToFire = false;

private:
    void showSelection(bool shown);

    Handle<Image> _backgroundImage, _weaponImage;
    Handle<Text> _countText, _damageText;
    Handle<SceneObject> _selectionObject, _disabledObject, _damageImage;
    std::string _damageFormat; // the damage label's authored text
    SelectAction _onSelectAction;
    Handle<WeaponSO> _weaponSO;
    bool _isDisabled = false;
};

} // namespace ys
