#pragma once

#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"

namespace ys {

class Button;

/// Once for each installation, stops the run and asks for a double tap. The run goes on when that ultimate has ended.
class UIDoubleTapTutorial : public Behaviour {
public:
    static constexpr std::string_view KEY_TUTORIAL_DOUBLE_TAP = "KEY_TUTORIAL_DOUBLE_TAP";

    void fields(Fields& f) override;
    bool isAskingForTaps() const { return _prompt->activeInHierarchy(); }

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onStart() override { _container->setActive(false); }
    void onUpdate() override;
    void arm();
    void show();
    void close();

    Handle<SceneObject> _container;
    Handle<SceneObject> _hand;
    /// What asks for the taps. It steps aside while the ultimate runs.
    Handle<SceneObject> _prompt;
    float _scale = 0.8f;

    Tween _pulse;
    bool _activate = false;
};

/// Follows the double-tap hint: stops the run and points out the cooldown on the ultimate's button.
class UICooldownTutorial : public Behaviour {
public:
    void fields(Fields& f) override;
    void onClick_Continue() { setShown(false); }

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onStart() override;
    Routine showWhenFree();
    void setShown(bool shown);

    Handle<SceneObject> _container;
    Handle<SceneObject> _maskImage;
    Handle<SceneObject> _refCooldownButton;
    Handle<Button> _continueButton;
};

} // namespace ys
