#pragma once

#include "engine/content/fields.h"
#include "framework/events/behaviour.h"

#include <algorithm>

namespace ys {

enum class DefaultButtonState { Active = 0, Deactive = 1 };

/// Shows the objects of one state and hides those of all others. Until the state is first set, they stay as the scene
/// has them.
template <class T>
class BaseStateBehaviour : public Behaviour {
public:
    struct StateData {
        void fields(Fields& f) { f("state", state)("targetObjects", targetObjects); }
        void setActive(bool active) const {
            for (const auto& target : targetObjects)
                if (target) target->setActive(active);
        }

        T state{};
        std::vector<Handle<SceneObject>> targetObjects;
    };

    void fields(Fields& f) override { f("_stateDatas", _stateDatas); }

    T State() const { return _currentState; }
    /// Runs the whole change, also for the state that it is in.
    void setState(T state) { OnStateChanged(std::exchange(_currentState, state), state); }

protected:
    virtual void OnStateChanged(T /*oldState*/, T newState) {
        HideAllStates();
        ShowState(newState);
    }

    virtual void HideAllStates() {
        for (const StateData& row : _stateDatas) row.setActive(false);
    }

    virtual void ShowState(T state) {
        const auto row = std::ranges::find(_stateDatas, state, &StateData::state);
        if (row != _stateDatas.end()) row->setActive(true);
    }

    std::vector<StateData> _stateDatas;
    T _currentState{};
};

} // namespace ys
