#pragma once

#include "engine/scene/template.h"
#include "framework/data/text_asset.h"
#include "framework/singletons/singleton.h"
#include "run/ultimates/base_ultimate_so.h"

namespace ys {

class ImpulseSource;
class PlayerController;
class ScreenEffect;
class UltimateUI;

/// Counts quick taps.
struct UltiActivationInfo {
    void fields(Fields& f);
    /// Counts a tap, and tells whether it completes a series. Completing one does not clear it.
    bool checkIfActivationReady();
    void setFirstTouch();
    void reset();

    int requiredTouchCount = 2;
    float intervalThreshold = 0.3f; // seconds

private:
    int _currentTouchCount = 0;
    float _lastTouchTime = 0;
};

/// Tunes the ultimates from their document, keeps the selection, and starts the selected one on a double tap or the
/// button's request. A kind of ultimate is its class: `IsUltimateActive<NukeUltimateSO>()`, or `typeid(*ultimate)`.
class UltimateManager : public BaseSingleton<UltimateManager>, public UltimateDelegate {
public:
    /// Of everything that moves but the player's bullets; lowered by slow motion.
    static inline float globalSpeedFactor = 1;
    /// Of one hit on a prop; raised by the damage ultimate.
    static inline float globalPowerFactor = 1;

    void fields(Fields& f) override;
    void initialize();
    void assignPlayer(Handle<PlayerController> player);
    Behaviour& component() override { return *this; }

    /// Those of the era table, in its order.
    const std::vector<Handle<BaseUltimateSO>>& ultimates() const { return _ultimates; }
    Handle<BaseUltimateSO> selectedUltimateSO() const { return _selectedUltimateSO; }
    /// Neither of these two changes the saved selection.
    Handle<BaseUltimateSO> selectUltimate(std::string_view id);
    void unselectUltimate() { select(nullptr); }
    bool hasSelectedUltimate() const { return _backpackSO->hasSelectedUltimate(); }
    bool hasAnyUnlockedUltimate() const { return _backpackSO->hasAnyUnlockedUltimate(); }

    /// Throws for a kind that no era names.
    Handle<BaseUltimateSO> bringUltimate(const std::type_info& kind) const;
    template <class Kind>
    static Handle<Kind> BringUltimate() {
        return static_cast<Kind&>(*instance()->bringUltimate(typeid(Kind)));
    }
    /// Null for a kind that no era names.
    const UltimateData* bringData(const std::type_info& kind, int level) const;

    void setUltimateTouchModeActive() { _isUltimateTouchModeActive = true; }
    void setUltimateTouchModeDeactive() { _isUltimateTouchModeActive = false; }
    /// Forgets the taps so far, so that steering is no double tap.
    void resetActivation() { _ultiActivationInfo.reset(); }
    static void ResetActivation();

    bool isCurrentUltimateAvailable() const;
    void activateUltimate(Action onComplete = {});
    void activateUltimate(const std::type_info& kind, Action onComplete = {});
    void resetCooldown();

    bool hasAnyActiveUltimate() const { return _selectedUltimateSO && _selectedUltimateSO->isInUse(); }
    static bool HasAnyActiveUltimate();
    bool isUltimateActive(const std::type_info& kind) const;
    template <class Kind>
    static bool IsUltimateActive() {
        const auto manager = registeredInstance();
        return manager && manager->isUltimateActive(typeid(Kind));
    }

    /// Auto-aim and the sniper pet pass over it. Does nothing where there is no manager.
    static void addAvoidTargetableObjects(SceneObject& object);
    bool hasNotTargetableObjects(const SceneObject& object) const;

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onQuit() override;
    void onDestroy() override;
    void onGameStateChanged(GameState state);

    void readTuning();
    void select(Handle<BaseUltimateSO> ultimate);
    Handle<BaseUltimateSO> findKind(const std::type_info& kind) const;
    void shakeCamera(const BaseUltimateSO& ultimate) const;

    TextAsset _ultimatesDefaultJson;
    Handle<BackpackSO> _backpackSO;
    Template<ScreenEffect> _screenEffectTemplate;
    UltiActivationInfo _ultiActivationInfo;

    std::vector<Handle<BaseUltimateSO>> _ultimates;
    Handle<BaseUltimateSO> _selectedUltimateSO;
    Handle<ImpulseSource> _impulseSource;
    Handle<UltimateUI> _ultimateUI;
    Handle<ScreenEffect> _screenEffect;
    std::vector<Handle<SceneObject>> _avoidTargetableObject;
    Tween _hideDurationTween;
    bool _isUltimateTouchModeActive = false;
    bool _delayInput = false;
};

} // namespace ys
