#pragma once

#include <string>

#include "framework/events/behaviour.h"

namespace ys {

class Text;

/// A label that shows one of the player's balances: from its first frame, whenever it is enabled again, and on the
/// event that a subclass listens to.
class UICounter : public Behaviour {
protected:
    virtual std::string countText() const = 0;
    virtual void listen() = 0;
    void onStart() override;
    void refresh();

    Handle<Text> _label;

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }

    bool _isInit = false;
};

class UIMoneyBox : public UICounter {
public:
    void fields(Fields& f) override;

private:
    std::string countText() const override;
    void listen() override;
};

/// The player's skip-it tickets.
class UISkipitBox : public UICounter {
public:
    void fields(Fields& f) override;

private:
    std::string countText() const override;
    void listen() override;
};

/// Ammunition for the settlement, counted when its fly-in arrives. Hidden while the settlement is locked.
class UICollectedBox : public UICounter {
public:
    void fields(Fields& f) override;

private:
    void onStart() override;
    void listen() override;
};

class UICollectedBulletBox : public UICollectedBox {
    std::string countText() const override;
};

class UICollectedRocketBox : public UICollectedBox {
    std::string countText() const override;
};

// Each marks the child of a counter that icons fly to.
class UIMoneyHolder : public Component {};
class UIMetaHolder : public Component {};
class UIBulletHolder : public Component {};
class UIRocketHolder : public Component {};

} // namespace ys
