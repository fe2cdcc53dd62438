#pragma once

#include "ui/toasts/toast_manager.h"

namespace ys {

class Button;
class CanvasGroup;
class Image;
class MetaSO;
class Text;
class UIPlayerAvatar;

/// News of the settlement. It slides in from above, and analytics hears whether it was tapped.
class UISlideToast : public UIBaseToast {
public:
    void fields(Fields& f) override;
    void Show(bool withAnimation) override;
    void Hide(bool withAnimation) override;

protected:
    explicit UISlideToast(const char* message) : _message(message) {}
    void onEnable() override;

private:
    void onAwake() override;
    void onDisable() override;
    void report(const char* status) const;

    const char* _message; // its name in analytics
    Handle<Button> _button;
    Handle<Image> _background;
    Vec3 _showPositon;
    Vec3 _hidePositon;
    bool _isButtonClicked = false;
    bool _isShowed = false;
};

/// Tells that the settlement's revolver is full.
class UIFullMagazineToast : public UISlideToast {
public:
    UIFullMagazineToast() : UISlideToast("magazine_full") {}
    bool canContinueDuringGamePlay() const override { return true; }

private:
    void onEnable() override;
};

/// Tells who has attacked the settlement.
class UIReceiveAttackToast : public UISlideToast {
public:
    UIReceiveAttackToast() : UISlideToast("attack_received") {}
    void fields(Fields& f) override;
    bool canContinueDuringGamePlay() const override { return false; }

private:
    void onEnable() override;
    void onAttack(const ReceivedAttackRow& attack);
    void fill(const ReceivedAttackSaveData& attack);
    void rebuildPanel();

    Handle<MetaSO> _metaSo;
    Handle<UIPlayerAvatar> _uiAvatar;
    Handle<Text> _nickNameText;
    Handle<Text> _attackText;
    Handle<Image> _emojiImage;
    Handle<CanvasGroup> _canvasGroup;
    std::vector<std::string> _attackTexts;
};

} // namespace ys
