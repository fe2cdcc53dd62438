#include "engine/input/window_events.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "platform/window.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>
#include <map>

namespace ys {
namespace {

/// The system numbers fingers as it likes; the game sees the lowest free number.
std::map<SDL_FingerID, int> fingerNumbers;

int freeFingerNumber() {
    int number = 0;
    while (std::ranges::any_of(fingerNumbers, [number](const auto& entry) { return entry.second == number; })) ++number;
    return number;
}

/// `fraction` runs from 0 to 1 across the window. A point is kept within the centres of the outermost pixels: a
/// full-screen control covers its left and bottom edges but not its right and top ones, and a touch on those would
/// reach whatever lies beneath it.
glm::vec2 toScreen(glm::vec2 fraction) {
    const glm::vec2 size(Screen::windowSize());
    return Screen::fromWindow(glm::clamp(fraction * size, glm::vec2(0.5f), size - 0.5f));
}

void feedFinger(const SDL_TouchFingerEvent& event) {
    const glm::vec2 position = toScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) fingerNumbers.try_emplace(event.fingerId, freeFingerNumber());
    const auto finger = fingerNumbers.find(event.fingerId);
    if (finger == fingerNumbers.end()) return;
    if (event.type == SDL_FINGERDOWN) {
        InputFeed::touchDown(finger->second, position);
    } else if (event.type == SDL_FINGERMOTION) {
        InputFeed::touchMove(finger->second, position);
    } else {
        InputFeed::touchUp(finger->second, position);
        fingerNumbers.erase(finger);
    }
}

void feedButton(const SDL_MouseButtonEvent& event, glm::vec2 position) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) (down ? InputFeed::touchDown : InputFeed::touchUp)(0, position);
    if (event.button == SDL_BUTTON_RIGHT) InputFeed::mouseButton(1, down);
    if (event.button == SDL_BUTTON_MIDDLE) InputFeed::mouseButton(2, down);
}

void feedKey(const SDL_KeyboardEvent& event) {
    const auto key = keyFromName(event.keysym.sym == SDLK_KP_ENTER ? "Return" : SDL_GetKeyName(event.keysym.sym));
    if (!key) return;
    if (event.repeat && key == Key::Backspace) InputFeed::key(*key, false); // holding it goes on deleting
    InputFeed::key(*key, event.state == SDL_PRESSED);
}

void feed(const SDL_Event& event, glm::vec2 windowSize) {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return feedFinger(event.tfinger);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return feedButton(event.button, toScreen((glm::vec2(event.button.x, event.button.y) + 0.5f) / windowSize));
    case SDL_MOUSEMOTION: {
        const glm::vec2 position = toScreen((glm::vec2(event.motion.x, event.motion.y) + 0.5f) / windowSize);
        if (event.motion.state & SDL_BUTTON_LMASK) InputFeed::touchMove(0, position);
        return InputFeed::hover(position);
    }
    case SDL_MOUSEWHEEL: return InputFeed::wheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return feedKey(event.key);
    case SDL_TEXTINPUT: return InputFeed::text(event.text.text);
    }
}

} // namespace

WindowEvents pollWindow(const Window& window) {
    SDL_PumpEvents();
    Screen::setWindowSize(window.pixelSize().x, window.pixelSize().y);
    WindowEvents events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        feed(event, glm::max(window.size(), 1));
        events.closed |= event.type == SDL_QUIT;
        events.lowMemory |= event.type == SDL_APP_LOWMEMORY;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.focus = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.focus = false;
        // Not every desktop hands the focus to a window that is pressed.
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) events.focus = true;
    }
    return events;
}

} // namespace ys
