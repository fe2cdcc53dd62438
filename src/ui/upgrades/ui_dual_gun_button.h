#pragma once

#include "engine/canvas/sprite.h"
#include "engine/routines/routine.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"
#include "services/ads/ad_types.h"

namespace ys {

class Image;
class Shine;
class Text;
enum class GameState;

enum class WeaponButtonType { DualWeapon, TripleWeapon };

/// Offers a second weapon for a ticket or a video, or a third for a video. It is hidden until it can be paid.
class UIDualGunButton : public Behaviour {
public:
    void fields(Fields& f) override;

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void onClick();
    void onGameStateChanged(GameState state);
    bool paysWithTicket() const;
    void updateStatus();
    void showStatus(bool visible);
    Routine appearWhenPayable();

    // The call for attention: some glides of light, then a pulse, over and over.
    void glideAfter(float seconds);
    void afterGlide();

    Handle<Shine> _uiShiny;
    WeaponButtonType _weaponButtonType = WeaponButtonType::DualWeapon;
    Handle<SceneObject> _skipItUI, _rewardedAdUI;
    Handle<Text> _skipItCountText;
    Handle<Image> _skipItIconImage;
    Sprite _skipItSprite, _unlimitedSkipItSprite;
    RewardedAdCategory _rewardedAdCategory = RewardedAdCategory::Booster;
    RewardedAdSource _rewardedAdSource = RewardedAdSource::NormalLevel;
    // Times are in seconds.
    float _initialDelay = 4;
    float _sequenceDelay = 1;
    bool _scaleAnimationAvailable = true;
    float _glideAnimationDuration = 1;
    int _glideAnimationCount = 3;
    float _scaleAnimationDuration = 1;
    float _scaleFactor = 1.25f;

    RoutineHandle _availabilityCheck;
    Tween _animationTween;
    int _glideAnimationIndex = 0;
    bool _isGameOver = false;
};

/// Decides which weapon offer there is: the second weapon, after that the third, and then none.
class UIMultiWeaponController : public Behaviour {
public:
    void fields(Fields& f) override;
    void checkUI();

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onStart() override;

    Template<> _dualWeaponUI, _tripleWeaponUI;
    Handle<SceneObject> _sampleWeaponUI; // stands in while the screen is laid out
    Handle<SceneObject> _lastCreatedButtonObject;
    bool _isTripleAvailable = false;
    bool _hasTempTripleWeapon = false; // it has been offered in this scene
};

} // namespace ys
