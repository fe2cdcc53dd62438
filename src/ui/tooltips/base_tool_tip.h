#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "framework/singletons/singleton.h"

namespace ys {

/// The box of a tooltip, which shows data of one kind.
template <class Data>
class BaseToolTipContainer : public Component {
public:
    virtual void addContainerItem(const Data& data) = 0;
};

/// The life of a tooltip's box on the "Base Canvas": it pops up at a point, and shrinks away after a while or at the
/// next press.
class ToolTipBox {
public:
    /// Replaces the box by a hidden copy of the template.
    void create(Component& owner, const TemplateBase& boxTemplate);
    /// Empty in a scene without that canvas.
    Handle<SceneObject> container() const { return _container; }
    /// `fill` runs once the box is active. `lifeTime` is real time.
    void show(const SceneObject& pivotPoint, float lifeTime, const Action& fill);
    void hide();
    void hideOnPress();

private:
    void keepOnScreen();

    Handle<Component> _owner;
    Handle<SceneObject> _container;
    bool _isShowing = false;
    long long _shownInFrame = 0;
    Tween _hideTween, _scaleUpTween, _scaleDownTween;
};

/// The scene's one tooltip for a kind of data: `Manager::instance()->show(data, pivot)`.
template <class Manager, class Data, class Container>
class BaseToolTipManager : public BaseSingleton<Manager> {
public:
    void show(const Data& data, const SceneObject& pivotPoint) {
        _box.show(pivotPoint, _lifeTime,
                  [&] { _box.container()->template getComponent<Container>()->addContainerItem(data); });
    }
    void hide() { _box.hide(); }

protected:
    virtual Template<Container> getContainerTemplate() const = 0;
    void onEnable() override { _box.create(*this, getContainerTemplate()); }

    float _lifeTime = 2; // seconds

private:
    void onUpdate() override { _box.hideOnPress(); }

    ToolTipBox _box;
};

} // namespace ys
