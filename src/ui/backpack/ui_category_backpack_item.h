#pragma once

#include "engine/canvas/sprite.h"
#include "platform/date.h"
#include "ui/backpack/ui_category.h"
#include "ui/buttons/video_status.h"

namespace ys {

class Button;
class Image;
class NavigationItemPopup;
class UIBaseVideoButton;
class UILevelBadge;
class UIStatsShower;
class UITimer;

/// A card of the backpack. It keeps itself current while it is on, offers its item for a video when that is due, and
/// opens the item popup.
class UICategoryBackpackItem : public UICategoryContentItem {
public:
    void fields(Fields& f) override;

    void setTitle(const std::string& title);
    const std::string& Description() const;
    void setDescription(std::string description);
    Sprite Icon() const;
    void setIcon(Sprite icon);
    /// The badge shows only a level above 0.
    void setLevel(int level);
    Handle<Button> ViewButton() const { return _viewButton; }
    /// Fills the popup with this card's item; the caller shows it.
    virtual NavigationItemPopup& GetItemPopupBuilder() = 0;

    Handle<NavigationItemPopup> ItemPopup;

protected:
    void onAwake() override { DisableTimer(); }
    void onEnable() override;
    void onDisable() override;
    void EnableTimer(DateTime startTime, DateTime finishTime);
    void DisableTimer();
    virtual void Refresh() = 0;
    virtual void OnPetEquip() { Refresh(); }
    virtual void OnPetUnequip() { Refresh(); }
    virtual void OnPetUpgraded() { Refresh(); }
    virtual void OnUltimateEquip() { Refresh(); }
    virtual void OnUltimateUnequip() { Refresh(); }
    virtual void OnUltimateUpgraded() { Refresh(); }
    virtual void OnPermanentlyYearAdded() { Refresh(); }
    virtual void OnViewButtonClicked();
    /// The offered item has been paid for.
    virtual void claim() = 0;
    virtual void fillStats(UIStatsShower& stats) const = 0;
    /// What the popups of all cards have in common. The stats follow at the next tween update.
    NavigationItemPopup& buildPopup(std::string title, std::string description, int level,
                                    std::string_view levelTitle = {});

    Handle<UIBaseVideoButton> _rewardedButton;

private:
    void OnRewardedButtonSuccess(VideoStatus status);
    void OnRewardedButtonStatusChanged(VideoStatus oldStatus, VideoStatus newStatus);

    Handle<Image> _iconImage;
    Handle<Button> _viewButton;
    Handle<UILevelBadge> _levelBadge;
    Handle<UITimer> _uiTimer;
    Handle<Text> _descriptionTextObject;
    std::vector<Handle<Text>> _titleTextObjects;
};

} // namespace ys
