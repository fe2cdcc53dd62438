/*
 * Collects input events as they arrive and turns them into a snapshot for each frame. The
 * InputFeed functions fill the queues in `state`; beginFrame() drains them into the touches,
 * switches, pointer, wheel and text that the Input functions read until the next call. An event
 * that would hide an earlier press or release in the same frame stays queued, so a tap that starts
 * and ends between two frames still shows both.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <set>
#include <utility>

namespace ys {
namespace {

struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    glm::vec2 position;
};

/// Keys and the spare mouse buttons share one table of switches.
constexpr int keyCount = static_cast<int>(Key::RightAlt) + 1;
using Switches = std::bitset<keyCount + 3>;

struct State {
    std::vector<TouchEvent> touchQueue;
    // Holds an index into Switches and whether it went down.
    std::vector<std::pair<int, bool>> switchQueue;
    std::set<int> fingersFed; // down, counting what is still queued
    std::optional<glm::vec2> nextHover;
    float nextWheel = 0;
    std::string nextText;

    std::vector<Touch> touches;
    Switches held;
    Switches heldBefore;
    glm::vec2 pointer{};
    float wheel = 0;
    std::string text;
} state;

/// Answers false when the event has to wait for a later frame.
bool apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(state.touches, event.fingerId, &Touch::fingerId);
    if (touch == state.touches.end()) {
        state.touches.push_back({event.fingerId, TouchPhase::Began, event.position, {}});
        return true;
    }
    // A touch that began or ended this frame keeps that phase until the next, so later events for
    // the finger wait too and their order holds.
    if (touch->phase == TouchPhase::Began || touch->isOver()) {
        return false;
    }
    // cancelAll() queues no real position, so a cancelled touch stays where it was last.
    if (event.phase != TouchPhase::Canceled) {
        touch->deltaPosition += event.position - std::exchange(touch->position, event.position);
    }
    // A move to the same place leaves a resting touch Stationary.
    if (event.phase != TouchPhase::Moved || touch->deltaPosition != glm::vec2()) {
        touch->phase = event.phase;
    }
    return true;
}

void advanceTouches() {
    // Finished touches go first, so that a finger already down again can begin a new touch in this
    // frame.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.isOver(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    for (const TouchEvent& event : std::exchange(state.touchQueue, {})) {
        if (!apply(event)) {
            state.touchQueue.push_back(event);
        }
    }
}

void advanceSwitches() {
    state.heldBefore = state.held;
    Switches waiting;
    for (const auto& [index, down] : std::exchange(state.switchQueue, {})) {
        // A switch changes at most once a frame. With down, up, down queued, the first is applied
        // and the up waits; `waiting` then holds back the second down, which would otherwise pass
        // as no change and be lost.
        if (waiting[index] || (state.held[index] != state.heldBefore[index] && state.held[index] != down)) {
            waiting[index] = true;
            state.switchQueue.emplace_back(index, down);
        } else {
            state.held[index] = down;
        }
    }
}

bool pressed(int index) {
    return state.held.test(index) && !state.heldBefore.test(index);
}
bool released(int index) {
    return !state.held.test(index) && state.heldBefore.test(index);
}

} // namespace

const std::vector<Touch>& Input::touches() {
    return state.touches;
}

bool Input::mouseButton(int button) {
    // Button 0 is the first touch; the others have switches after the keys. A button above 2 lies
    // outside the table, and test() throws.
    return button == 0 ? touchCount() > 0 && !touch(0).isOver() : state.held.test(keyCount + button);
}

bool Input::mouseButtonDown(int button) {
    return button == 0 ? touchCount() > 0 && touch(0).phase == TouchPhase::Began : pressed(keyCount + button);
}

bool Input::mouseButtonUp(int button) {
    return button == 0 ? touchCount() > 0 && touch(0).isOver() : released(keyCount + button);
}

glm::vec2 Input::mousePosition() {
    return state.pointer;
}
float Input::wheel() {
    return state.wheel;
}
bool Input::key(Key key) {
    return state.held.test(static_cast<int>(key));
}
bool Input::keyDown(Key key) {
    return pressed(static_cast<int>(key));
}
bool Input::keyUp(Key key) {
    return released(static_cast<int>(key));
}
const std::string& Input::text() {
    return state.text;
}

bool InputFeed::isDown(int fingerId) {
    return state.fingersFed.contains(fingerId);
}

void InputFeed::touchDown(int fingerId, glm::vec2 position) {
    if (fingerId < 0 || fingerId >= Input::fingerCount) return;
    // A second down without an up becomes a move, so the touch in progress goes on.
    const bool fresh = state.fingersFed.insert(fingerId).second;
    state.touchQueue.push_back({fingerId, fresh ? TouchPhase::Began : TouchPhase::Moved, position});
}

void InputFeed::touchMove(int fingerId, glm::vec2 position) {
    // apply() starts a touch for an unknown finger whatever the phase, so moves of a finger that
    // is not down must be dropped here.
    if (state.fingersFed.contains(fingerId)) {
        state.touchQueue.push_back({fingerId, TouchPhase::Moved, position});
    }
}

void InputFeed::touchUp(int fingerId, glm::vec2 position) {
    if (state.fingersFed.erase(fingerId) > 0) {
        state.touchQueue.push_back({fingerId, TouchPhase::Ended, position});
    }
}

void InputFeed::cancelAll() {
    // Emptying the set makes later moves and ups of these fingers count for nothing until they
    // come down again.
    for (const int fingerId : std::exchange(state.fingersFed, {})) {
        state.touchQueue.push_back({fingerId, TouchPhase::Canceled, {}});
    }
    // Releases every switch, not just those held, because a press may still be waiting in the
    // queue.
    for (int index = 0; index < static_cast<int>(state.held.size()); ++index) {
        state.switchQueue.emplace_back(index, false);
    }
}

void InputFeed::hover(glm::vec2 position) {
    state.nextHover = position;
}

void InputFeed::mouseButton(int button, bool down) {
    // Button 0 is left out because it is read from the touches.
    if (button == 1 || button == 2) {
        state.switchQueue.emplace_back(keyCount + button, down);
    }
}

void InputFeed::wheel(float notches) {
    state.nextWheel += notches;
}
void InputFeed::key(Key key, bool down) {
    state.switchQueue.emplace_back(static_cast<int>(key), down);
}
void InputFeed::text(std::string_view text) {
    state.nextText += text;
}

void InputFeed::beginFrame() {
    advanceTouches();
    advanceSwitches();
    // Needs the touches already advanced: the first one overrides the hover position, which is
    // used up either way. With neither, the pointer stays put.
    const glm::vec2 hover = std::exchange(state.nextHover, {}).value_or(state.pointer);
    state.pointer = state.touches.empty() ? hover : state.touches[0].position;
    state.wheel = std::exchange(state.nextWheel, 0.0f);
    state.text = std::exchange(state.nextText, {});
}

// Drops held switches and touches without reporting a release or cancel.
void InputFeed::reset() {
    state = {};
}

} // namespace ys
