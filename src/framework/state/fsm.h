/*
 * Runs the states of a game object as a stack, with further states beside it. States are
 * registered in _states and looked up by id; _stack holds the nested ones, _currentState the one
 * that is stepped, and _activeAsyncStates those started with runAsyncState. onStart lets the
 * subclass register its states and then pushes the first, after which push, pop and switchState
 * move between them with paired onExit and onEnter calls. Enabling and disabling the component
 * enters and leaves the current state without touching the stack.
 */
#pragma once

#include "engine/content/registry.h"
#include "engine/core/enums.h"
#include "framework/events/behaviour.h"
#include "platform/log.h"

#include <algorithm>
#include <any>
#include <map>
#include <stdexcept>

namespace ys {

template <class TStateType>
class FSM;

/// One state of an FSM, known by its id.
template <class TStateType>
class State {
public:
    State(TStateType state, FSM<TStateType>& owner) : _state(state), _owner(owner) {}
    virtual ~State() = default;

    /// `data` is what the caller of the machine passed, or empty.
    virtual void onEnter(const std::any& data) = 0;
    virtual void onExit() = 0;
    virtual void onUpdate() = 0;
    TStateType state() const { return _state; }

protected:
    TStateType _state;
    // Held by reference, so the machine must outlive its states.
    FSM<TStateType>& _owner;
};

/// A state machine with a stack, whose top is stepped in every frame, and further states that run beside it until they
/// are stopped. A subclass adds its states in onInitialize, which runs at the first update. Ids are an enumeration.
template <class TStateType>
class FSM : public Behaviour {
public:
    using StateRef = std::shared_ptr<State<TStateType>>;

    // With A on the stack, pushing B calls A's onExit, makes the stack A, B and calls B's onEnter.
    // The id is looked up first, so an unknown one throws before A is left.
    void push(TStateType state, const std::any& data = {}) {
        if (!_isActive) return Log::info("FSM::push SM is not active yet!");
        const StateRef next = bringState(state);
        // The copied reference keeps the state alive should its onExit change the stack.
        if (!_stack.empty()) StateRef(_stack.back())->onExit();
        enter(next, data);
    }

    void pop() {
        if (!_isActive) return Log::info("FSM::pop SM is not active yet!");
        // At least one state stays, so that there is one to return to.
        if (_stack.size() < 2) return Log::warning("[FSM::runFSM] Last state of stack cannot be removed.");
        const StateRef popped = _stack.back();
        // The stack and the current state are changed before the callbacks, so the popped state's
        // onExit already sees the state below as active. That state is entered again with empty
        // data.
        _stack.pop_back();
        _currentState = _stack.back();
        popped->onExit();
        activeState()->onEnter({});
    }

    /// Replaces the top of the stack.
    void switchState(TStateType state, const std::any& data = {}) {
        if (!_isActive) return Log::info("FSM::switchState SM is not active yet!");
        if (_states.empty()) return Log::info("FSM::changeState States is not initialized yet.");
        // A switch to the current state neither leaves nor enters it, and the new `data` is
        // dropped.
        if (_currentState && _currentState->state() == state) {
            // typeid on the object itself gives the state's own class for the log, not the State
            // base.
            const auto& current = *_currentState;
            return Log::info("FSM::changeState Already same state: {0}", typeName(typeid(current)));
        }
        const StateRef next = bringState(state);
        // With A, B on the stack, a switch to C leaves B and makes the stack A, C; A gets no call.
        exitCurrent();
        if (!_stack.empty()) _stack.pop_back();
        enter(next, data);
    }

    void runAsyncState(TStateType state, const std::any& data = {}) {
        if (!_isActive) return Log::info("FSM::runAsyncState SM is not active yet!");
        if (_states.empty()) return Log::info("SM::runAsyncState States is not initialized yet.");
        if (_activeAsyncStates.contains(state))
            return Log::info("FSM::runAsyncState state: {0} already activated!", enumName(state));
        const StateRef running = bringState(state);
        // Registered before onEnter, so the state counts as active there and may stop itself.
        _activeAsyncStates[state] = running;
        running->onEnter(data);
    }

    // Works on a disabled machine too, unlike runAsyncState. The entry is taken out before onExit,
    // so the same id can be started again from there.
    void stopAsyncState(TStateType state) {
        const auto running = _activeAsyncStates.extract(state);
        if (!running)
            return Log::warning("[FSM::stopAsyncState] State: '{0}' is not active to be stopped!", enumName(state));
        running.mapped()->onExit();
    }

    void addState(StateRef state) { _states.push_back(std::move(state)); }
    void addStates(const std::vector<StateRef>& states) { _states.insert(_states.end(), states.begin(), states.end()); }
    // Removes only the registration: a state that is on the stack or runs beside it goes on, but
    // its id can no longer be looked up. The parameter is a copy, so a reference into _states may
    // be passed.
    void removeState(StateRef state) { std::erase(_states, state); }
    void removeStates(std::size_t index, std::size_t count) {
        // Written as a subtraction because index + count could wrap. With 5 states, index 3 allows
        // a count of 2 and throws at 3.
        if (index > _states.size() || count > _states.size() - index) throw std::out_of_range("[FSM::removeStates]");
        _states.erase(_states.begin() + index, _states.begin() + index + count);
    }

    /// Enters nothing.
    void setInitialState(TStateType state) {
        _initalState = state;
        _currentState = bringState(state);
    }
    /// Enters the initial state again, and leaves the stack as it is.
    void restart() {
        exitCurrent();
        setInitialState(_initalState);
        activeState()->onEnter({});
    }

    bool isInitialized() const { return _initialized; }
    StateRef activeState() const { return _currentState; }

    Action onInitilized;

protected:
    virtual void onInitialize() {
        throw std::logic_error("[FSM::onInitialize] onInitialize method MUST be overrided!");
    }

    /// The state that was left when the machine was disabled is entered again.
    void onEnable() override {
        _isActive = true;
        // Before the first update nothing is entered here, since runFSM will do it; without the
        // check on _initialized an initial state could be entered twice.
        if (_initialized && _currentState) activeState()->onEnter({});
    }
    /// Also comes before destruction.
    void onDisable() override {
        _isActive = false;
        // _currentState is kept for onEnable to enter again. States that run beside the stack are
        // not stopped.
        exitCurrent();
    }

private:
    void onStart() override {
        onInitialize();
        _initialized = true;
        runFSM();
        // Called after the first state has been entered, so listeners find the machine running.
        if (onInitilized) onInitilized();
    }
    void onUpdate() override {
        // Only the current state is stepped; those started with runAsyncState get no onUpdate from
        // here.
        if (_currentState) activeState()->onUpdate();
    }

    void runFSM() {
        if (!_currentState) {
            if (_states.empty()) return;
            Log::warning("[FSM::runFSM] Initial state is not assigned. First state will be initialized automatically.");
            _currentState = _states.front();
        }
        // A state chosen by setInitialState is current but not yet on the stack; the push puts it
        // there and enters it.
        push(_currentState->state());
    }

    StateRef bringState(TStateType id) const {
        // When two states share an id, the one added first is found.
        const auto found = std::ranges::find(_states, id, &State<TStateType>::state);
        if (found == _states.end()) throw std::out_of_range("[FSM::bringState] There is no state " + enumName(id));
        return *found;
    }
    void enter(const StateRef& state, const std::any& data) {
        _stack.push_back(state);
        _currentState = state;
        // Comes last, so that onEnter may itself push or switch from a machine that is already up
        // to date.
        state->onEnter(data);
    }
    void exitCurrent() {
        // activeState returns a copy, which keeps the state alive through its own onExit.
        if (_currentState) activeState()->onExit();
    }

    std::vector<StateRef> _states;
    std::map<TStateType, StateRef> _activeAsyncStates;
    std::vector<StateRef> _stack;
    StateRef _currentState;
    bool _isActive = true;
    bool _initialized = false;
    TStateType _initalState{};
};

} // namespace ys
