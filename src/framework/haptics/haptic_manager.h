#pragma once

#include "framework/haptics/haptic_feedback_type.h"
#include "framework/singletons/singleton.h"

namespace ys {

class BaseDataSO;
class HapticDebugger;

/// Plays short vibrations unless the player has switched them off. It runs one series of each kind at a time, in game
/// time; a new one replaces the old. The static calls do nothing without a manager.
class HapticManager : public SingletonDontDestroy<HapticManager> {
public:
    static void Feedback(HapticFeedbackType kind);
    /// The first pulse comes at once.
    static void Repeat(HapticFeedbackType kind, float count, float interval);
    /// Each pulse comes after its interval. Throws when the lists differ in length.
    static void CreateCustom(std::vector<HapticFeedbackType> kinds, std::vector<float> intervals);
    /// Pulses until StopHaptic.
    static void StartHaptic(HapticFeedbackType kind, float interval);
    static void StopHaptic();

    void fields(Fields& f) override;

    void feedback(HapticFeedbackType kind);
    void repeat(HapticFeedbackType kind, float count, float interval);
    void createCustom(std::vector<HapticFeedbackType> kinds, std::vector<float> intervals);
    void startHaptic(HapticFeedbackType kind, float interval);
    void stopHaptic() { _conditionalRepetableRoutine.stop(); }
    bool isSupport() const;
    /// The player's switch. Setting it does not save.
    bool isActive() const;
    void setIsActive(bool active);
    RoutineHandle conditionalRepetableRoutine() const { return _conditionalRepetableRoutine; }

private:
    void replaceSeries(RoutineHandle& series, Routine routine);
    Routine C_Repeat(HapticFeedbackType kind, float count, float interval);
    Routine C_CustomHaptic(std::vector<HapticFeedbackType> kinds, std::vector<float> intervals);
    Routine C_ConditionalHaptic(HapticFeedbackType kind, float interval);

    /// Optional.
    Handle<HapticDebugger> _debugger;
    Handle<BaseDataSO> _dataSO;
    RoutineHandle _repeatRoutine;
    RoutineHandle _customRoutine;
    RoutineHandle _conditionalRepetableRoutine;
};

} // namespace ys
