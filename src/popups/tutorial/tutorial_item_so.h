#pragma once

#include "framework/data/base_data_asset.h"

#include <vector>

namespace ys {

class CTutorialUI;
class SceneObject;
class TutorialItemSO;
class TutorialItemStepSO;
struct TutorialData;

enum class TutorialState { Available, Active, Transition, Completed };

/// Whoever runs tutorials.
class TutorialDelegate {
public:
    /// Also for a cancelled tutorial.
    virtual void onComplete(TutorialItemSO& item) = 0;
    virtual void onStep(TutorialItemStepSO& /*step*/) {}
    virtual SceneObject& transform() const = 0;

protected:
    ~TutorialDelegate() = default;
};

/// A tutorial: a list of steps. A subclass says when it may start; its completion is saved under that class's name.
class TutorialItemSO : public BaseDataAsset {
public:
    /// The preference that names the tutorial in progress.
    static constexpr std::string_view KEY_TUTORIAL_NAME = "KEY_TUTORIAL_NAME";

    void fields(Fields& f) override;
    /// `data` is its saved record, if it has one.
    void initialize(TutorialDelegate& delegate, CTutorialUI& ui, const TutorialData* data);
    virtual bool isConditionMet() { return false; }
    void start();
    bool isAvailable() const { return !isCompleted; }
    TutorialState state() const { return _state; }

    bool isCompleted = false;
    /// With one, starting this tutorial does not hold back the next until a later level.
    Handle<TutorialItemSO> dependentTutorial;
    std::vector<Handle<TutorialItemStepSO>> steps;

private:
    void executeStep(TutorialItemStepSO& step);
    void nextStep();
    void tutorialCompleted() { finish("tutorial_completed", "completed"); }
    void tutorialCancelled() { finish("tutorial_cancelled", "cancelled"); }
    void finish(std::string_view eventName, std::string_view outcome);
    void report(std::string_view eventName) const;

    Handle<TutorialDelegate> _delegate;
    Handle<CTutorialUI> _tutorialUI;
    std::size_t _stepIndex = 0;
    TutorialState _state = TutorialState::Available;
};

} // namespace ys
