#pragma once

#include "engine/canvas/sprite.h"
#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"
#include "progress/records/backpack_so.h"

namespace ys {

class BaseUltimateSO;
class BasicAudioSO;
class Material;

/// One level of an ultimate. Each kind adds values of its own.
struct UltimateData {
    float cost = 0;     // of reaching this level
    float cooldown = 0; // seconds
    float duration = 0;

    void fields(Fields& f);
};

/// What an ultimate runs on: its routine, fades and subscriptions end with this component.
class UltimateDelegate {
public:
    virtual Behaviour& component() = 0;
    virtual void onUltimateComplete(BaseUltimateSO&) {}

protected:
    ~UltimateDelegate() = default;
};

class IUltimate {
public:
    virtual float duration() const = 0;
    virtual float cooldown() const = 0;

protected:
    ~IUltimate() = default;
};

/// A special ability. This base times it, fades its screen effect and saves the moment at which it ended, from which
/// the cooldown counts by the device's clock. The asset outlives the scene, so initialize() returns it to idle.
class BaseUltimateSO : public BaseDataAsset, public IUltimate {
public:
    using Step = std::function<void(float remaining, float duration)>;

    void fields(Fields& f) override;
    virtual void initialize(BackpackSO& backpackSO, UltimateDelegate& delegate);
    void execute(Action onComplete, Step onStep, Action onCancel);
    /// Ends a running use as if its time were up.
    void complete();
    /// Gives up a running use without its end steps, because the game quits.
    void cancel();
    /// Clears the screen effect.
    void reset() override;
    /// Starts the cooldown of a use that never reached its end.
    void checkForUseTimeState();

    /// Levels count from 1; one outside the table gives the nearest row.
    virtual const UltimateData& bringUltimateData(int level) const = 0;
    virtual int levelCount() const = 0;
    float duration() const override { return bringUltimateData(savedLevel()).duration; }
    float cooldown() const override { return bringUltimateData(savedLevel()).cooldown; }
    std::int64_t lastUseTime() const { return _ultimateData ? _ultimateData->lastUseTime : 0; }
    float remainingCooldownTime() const;
    float cooldownRatio() const { return cooldown() > 0 ? remainingCooldownTime() / cooldown() : 0; }
    bool isAvailable() const { return remainingCooldownTime() <= 0; }
    bool isInUse() const { return _isInUse; }
    bool isReadyToUse() const { return isAvailable() && !_isInUse; }
    const std::shared_ptr<Material>& screenEffectMat() const { return _screenEffectMat; }
    float hideDuration() const { return _hideDuration; }

    std::string id;
    std::string title;
    std::string description;
    Sprite icon;
    // The camera's shake.
    float amplitudeGain = 5;
    float frequencyGain = 20;
    float sustainTime = 0.25f;
    float decay = 0.33f;
    Handle<BasicAudioSO> audioSO;

protected:
    /// The kind's own start and end steps, after the common ones.
    virtual void started() = 0;
    virtual void finished() {}

    int savedLevel() const { return _ultimateData ? _ultimateData->level : 1; }
    Behaviour& host() const { return *_host; }
    /// Until this use ends.
    void listen(EventName<> event, Action handler);
    /// Until this use ends, whenever the weapon is swapped or a side weapon joins it.
    void listenToWeapons(const Action& handler);

private:
    Routine runTiming();
    void endUse();
    void updateUseTime();
    void fadeScreenEffect(float to, float seconds);

    std::shared_ptr<Material> _screenEffectMat;
    float _showDuration = 1; // seconds
    float _hideDuration = 1;
    Ease _animationType = Ease::Linear;

    std::shared_ptr<UltimateSaveData> _ultimateData;
    UltimateDelegate* _delegate = nullptr; // good while _host is
    Handle<Behaviour> _host;
    Action _onComplete, _onCancel;
    Step _onStep;
    RoutineHandle _startRoutine;
    Tween _screenEffectTween;
    std::vector<EventName<>> _subscriptions;
    bool _isInUse = false;
    bool _isLastUseUpdated = true;
};

/// An ultimate with a table of `Data` rows, the first for level 1.
template <class Data, class Base = BaseUltimateSO>
class LevelledUltimateSO : public Base {
public:
    const Data& bringUltimateData(int level) const override {
        return levelDatas.at(std::max(std::min(level, levelCount()), 1) - 1);
    }
    int levelCount() const override { return int(levelDatas.size()); }

    std::vector<Data> levelDatas;

protected:
    const Data& current() const { return bringUltimateData(this->savedLevel()); }
};

} // namespace ys
