#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"

namespace ys {

class RectTransform;
class Text;

/// Stacks the pop-in boxes below it under each other, in the order in which they appear. A box keeps its place when
/// one above it leaves.
class UIMetaCurrencyOrderHandler : public Component {
public:
    void fields(Fields& f) override;
    void updateActiveStatus(Handle<RectTransform> box, bool visible);
    /// Moves the box to the next slot; false, and no move, when it is on screen already.
    bool setHeight(RectTransform& box) const;
    /// How much wider the screen is than 1080 by 2220.
    static float getScreenRatio();

private:
    void onStart() override;

    Vec2 _initPosition;
    std::vector<Handle<RectTransform>> _activeList;
};

class IMetaCurrencyOrderHandler {
public:
    virtual void initHandler(UIMetaCurrencyOrderHandler& handler) = 0;

protected:
    ~IMetaCurrencyOrderHandler() = default;
};

/// A counter that slides in from the right edge when its value changes, and leaves three seconds later.
class UIPopInBox : public Behaviour, public IMetaCurrencyOrderHandler {
public:
    void fields(Fields& f) override;
    void initHandler(UIMetaCurrencyOrderHandler& handler) override { _handler = handler; }

protected:
    void onStart() override;
    void onDisable() override { removeAllListeners(); }

    /// Slides in and counts up to `value`. False, and nothing done, while it is on screen.
    bool popIn(float value);
    /// Ends a count.
    void showAtOnce(float value);
    /// Starts the wait again, and comes back if it was already leaving.
    void stayLonger();

    Handle<Text> _label;

private:
    void showNumber(float value);
    void planSlideOut();

    Handle<RectTransform> _container;
    Handle<UIMetaCurrencyOrderHandler> _handler;
    Vec3 _initLocalPosition, _targetLocalPosition; // on and off the screen
    float _shownValue = 0;
    Tween _currencyTextTweener, _closeTweener;
};

/// The leaderboard score of this run.
class UITreasureBox : public UIPopInBox {
public:
    void fields(Fields& f) override;

private:
    void onStart() override;
    void onEnable() override;
    void onScoreChanged();
};

} // namespace ys
