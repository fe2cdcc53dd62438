#pragma once

#include "engine/tween/tween.h"
#include "ui/backpack/item_widgets.h"

namespace ys {

class CanvasGroup;
class ParticleSystem;

/// The details of a backpack item, on a window that slides up. All cards share it: Builder() hides every part and
/// forgets every action, and each further call shows its own part.
class NavigationItemPopup : public Component {
public:
    void fields(Fields& f) override;

    NavigationItemPopup& Builder();
    NavigationItemPopup& SetIcon(Sprite sprite);
    NavigationItemPopup& SetBigIcon(Sprite sprite);
    NavigationItemPopup& SetTitle(std::string title);
    NavigationItemPopup& SetDescription(std::string description);
    /// The caption says what the number is; the badge has no room to show it.
    NavigationItemPopup& SetLevel(int level, std::string_view customTitle = {});
    NavigationItemPopup& EnableStatsShower(Handle<UIStatsShower>& statsShower);
    /// See UIEquipButton::IsEquipped.
    NavigationItemPopup& AddEquipButton(bool isEquipped, Action onClick);
    NavigationItemPopup& AddLevelUpButton(double cost, std::string dataTag, bool isMaxed,
                                          std::function<void(VideoStatus)> onPaid = {});
    NavigationItemPopup& SetLevelUpButtonRewardedProperties(RewardedAdCategory category, RewardedAdSource source,
                                                            std::string requestReason);
    NavigationItemPopup& SetLevelUpButtonTransactionProperties(std::string source);
    NavigationItemPopup& OnClose(Action onClose);

    /// Without animation it keeps its opacity: for a popup that is open already.
    void Show(bool withAnimation);
    void Hide();
    VideoStatus GetLevelUpButtonStatus() const { return _levelUpButton->Status(); }

    // For the tutorials.
    float toggleAnimationDuration() const { return _toggleAnimationDuration; }
    RectTransform& closeButtonRectTranfsform() const;
    RectTransform& levelUpButtonRectTranfsform() const { return _levelUpButton->rectTransform(); }
    RectTransform& equipButtonRectTranfsform() const { return _equipButton->rectTransform(); }

private:
    void onAwake() override;
    void onLevelUpPaid(VideoStatus status);
    Tween slide(Vec2 from, Vec2 to);
    Vec2 hiddenPosition() const;

    Handle<CanvasGroup> _canvasGroup;
    Handle<RectTransform> _windowRectTransform;
    Handle<SceneObject> _footerGroupObject, _glowObject;
    Handle<UIEquipButton> _equipButton;
    Handle<UILevelUpButton> _levelUpButton;
    Handle<Button> _closeButton;
    Handle<UIStatsShower> _statsShower;
    Handle<Image> _bigIconImage, _iconImage;
    Handle<Text> _titleTextObject, _descriptionTextObject;
    Handle<UILevelBadge> _levelBadge;
    std::vector<Handle<ParticleSystem>> _uiParticles;
    float _toggleAnimationDuration = 0.2f; // seconds

    Action _customOnClose, _onEquip;
    std::function<void(VideoStatus)> _onLevelUp;
    Tween _tweener, _fade;
    Vec2 _initialWindowPosition;
};

} // namespace ys
