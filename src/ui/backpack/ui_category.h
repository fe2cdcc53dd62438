#pragma once

#include "ui/widgets/base_state_behaviour.h"

namespace ys {

class RectTransform;
class Text;
struct EraJsonData;

enum class UICategoryContentItemState { Active, Deactive, Equipped, Rewarded, Locked };

using UICategoryContentItemStateData = BaseStateBehaviour<UICategoryContentItemState>::StateData;

/// A card that shows the objects of its state.
class UICategoryContentItem : public BaseStateBehaviour<UICategoryContentItemState> {
public:
    bool isOwned() const {
        return State() == UICategoryContentItemState::Active || State() == UICategoryContentItemState::Equipped;
    }
};

/// The parent of a category's cards.
class UICategoryContent : public Component {
public:
    void AddItem(Handle<UICategoryContentItem> item) { _itemList.push_back(item); }
    void DestroyItems();

private:
    std::vector<Handle<UICategoryContentItem>> _itemList;
};

/// The note beside a category's title.
class UICategoryDescription : public Component {
public:
    void fields(Fields& f) override;
    const std::string& text() const;
    void setText(std::string text);

private:
    Handle<Text> _textObject;
};

/// A titled block of cards.
class UICategory : public Component {
public:
    void fields(Fields& f) override;
    const std::string& Title() const;
    void setTitle(std::string title);
    RectTransform& rectTransform() const;
    Handle<UICategoryDescription> DescriptionObject() const { return _descriptionObject; }
    Handle<UICategoryContent> Content() const { return _content; }
    const std::vector<Handle<UICategoryContentItem>>& Items() const { return _items; }
    /// Only lists it: the caller has made it below Content().
    void Add(Handle<UICategoryContentItem> item) { _items.push_back(item); }

private:
    Handle<Text> _titleTextObject;
    Handle<UICategoryDescription> _descriptionObject;
    Handle<UICategoryContent> _content;
    std::vector<Handle<UICategoryContentItem>> _items;
};

/// The weapons of one era.
class UICategoryWeapon : public UICategory {
public:
    /// A row of the era table, which outlives every scene.
    const EraJsonData* Era = nullptr;
};

} // namespace ys
