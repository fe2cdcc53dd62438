#pragma once

#include "framework/singletons/singleton.h"
#include "run/objectives/point_type.h"

namespace ys {

class BaseObjectiveSO;

/// Hands the run's points to the objectives of a calendar level, and ends the run and the day when all are met.
class ObjectiveCheckPointCenter : public BaseSingleton<ObjectiveCheckPointCenter> {
public:
    /// Does nothing on an ordinary level, or once the run is over.
    static void addPoint(PointType pointType, int value = 1);
    void init(std::vector<Handle<BaseObjectiveSO>> objectives);
    bool IsObjectiveCompleted() const { return _isObjectiveCompleted; }

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onLevelLoaded();
    void count(PointType pointType, int value);
    void completeDay();

    std::vector<Handle<BaseObjectiveSO>> _objectives;
    bool _isObjectiveCompleted = false;
    bool _isCalendar = false;
    /// The state does not tell: it returns to Menu before the scene is left.
    bool _isOver = false;
};

enum class IgnoreType { Activity };

/// Switches off, on calendar levels, what makes no sense there.
class IgnoreIfCalendar : public Behaviour {
public:
    void fields(Fields& f) override;

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }

    IgnoreType _ignoreType = IgnoreType::Activity;
    std::vector<Handle<SceneObject>> _sceneObjects;
};

} // namespace ys
