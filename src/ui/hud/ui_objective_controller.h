#pragma once

#include "framework/singletons/singleton.h"

namespace ys {

class BaseObjectiveSO;
class Image;
class Text;

/// One row of the list of objectives.
class UIObjectiveListItem : public Component {
public:
    void fields(Fields& f) override;
    void setData(Handle<BaseObjectiveSO> objective);
    void update();

private:
    Handle<Text> _title;
    Handle<Image> _checkBox;
    Handle<BaseObjectiveSO> _objective;
};

/// Lists a calendar level's objectives and ticks them off.
class UIObjectiveController : public BaseSingleton<UIObjectiveController> {
public:
    void fields(Fields& f) override;

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onObjectiveStatus(bool shown);

    Handle<SceneObject> _container;
    Handle<SceneObject> _listParent;
    Handle<UIObjectiveListItem> _listItem;
    std::vector<Handle<UIObjectiveListItem>> _createdList;
};

} // namespace ys
