/*
 * Defines two tooltips by joining, for each, a kind of data, a container that displays it and a
 * manager that callers reach. The shared base does the work: on enable it asks
 * getContainerTemplate() for the box to clone, and on show() it hands the data to the container's
 * addContainerItem().
 */
#pragma once

#include <string>
#include <vector>

#include "progress/rewards/reward_items.h"
#include "ui/tooltips/base_tool_tip.h"

namespace ys {

class Image;
class Text;

/// One reward of a chest tooltip.
class ChestToolTipContainerItem : public Component {
public:
    void fields(Fields& f) override;
    void setData(const BaseRewardItemSO& item, const std::string& value);

private:
    Handle<Image> _itemImage;
    Handle<Text> _quantityText;
};

/// Lists what a chest holds. An unknown reward is left out.
class ChestToolTipContainer : public BaseToolTipContainer<std::vector<RewardItemJsonData>> {
public:
    void fields(Fields& f) override;
    void addContainerItem(const std::vector<RewardItemJsonData>& rewards) override;

private:
    Handle<SceneObject> _parent;
    // Copied for each known reward, and itself hidden at the end of a fill.
    Handle<ChestToolTipContainerItem> _itemTemplate;
    // The rows of the latest fill, kept so that the next one can destroy them.
    std::vector<Handle<ChestToolTipContainerItem>> _createdItem;
};

class ChestToolTipManager
    : public BaseToolTipManager<ChestToolTipManager, std::vector<RewardItemJsonData>, ChestToolTipContainer> {
public:
    void fields(Fields& f) override;

private:
    // Asked for in the base's onEnable(), so _containerTemplate must be set before that.
    Template<ChestToolTipContainer> getContainerTemplate() const override { return _containerTemplate; }

    Template<ChestToolTipContainer> _containerTemplate;
};

class TextToolTipContainer : public BaseToolTipContainer<std::string> {
public:
    void fields(Fields& f) override;
    void addContainerItem(const std::string& text) override;

private:
    Handle<Text> _messageText;
};

class TextToolTipManager : public BaseToolTipManager<TextToolTipManager, std::string, TextToolTipContainer> {
public:
    void fields(Fields& f) override;

private:
    Template<TextToolTipContainer> getContainerTemplate() const override { return _containerTemplate; }

    Template<TextToolTipContainer> _containerTemplate;
};

} // namespace ys
