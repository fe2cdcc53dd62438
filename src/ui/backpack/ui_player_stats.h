#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "framework/util/ranged_float.h"
#include "platform/date.h"
#include "popups/tutorial/tutorial_selectable.h"

namespace ys {

class Image;
class InventorySO;
class Text;
class UIFormatableText;
struct ItemSaveData;

/// An item that the player holds for a time, with the time that is left.
class UIItemStatInfoBox : public Component {
public:
    void fields(Fields& f) override;
    void Initialize(std::shared_ptr<ItemSaveData> item);
    /// Such as "1 day 20 hours".
    static std::string GetRemainingTimeString(TimeSpan span);

private:
    void onUpdate() override;
    Routine refreshEverySecond();
    void Refresh();

    Handle<UIFormatableText> _titleTextObject, _timeTextObject;
    Handle<Image> _iconImage;
    RangedFloat _alphaAnimationValue{1};
    float _alphaAnimationSpeed = 0; // radians a second
    std::shared_ptr<ItemSaveData> _itemSaveData;
};

/// The stats with which a run starts, and the timed items that help it.
class UIPlayerStats : public Component, public IPlayerStatsSelectable {
public:
    void fields(Fields& f) override;
    bool active() const override { return object().activeSelf(); }
    void setActive(bool active) override { object().setActive(active); }
    RectTransform& rectTransform() const override;
    virtual void Refresh();

protected:
    void onEnable() override { CreateItemStats(); }
    void onDisable() override { ClearItemStats(); }
    void CreateItemStats();
    void ClearItemStats();

private:
    Handle<InventorySO> _inventorySo;
    Template<UIItemStatInfoBox> _itemStatTemplate;
    Handle<Text> _yearTextObject, _fireRateTextObject, _fireRangeTextObject, _firePowerTextObject;
    Handle<SceneObject> _itemStatsContainer;
    std::vector<Handle<UIItemStatInfoBox>> _itemStats;
};

} // namespace ys
