#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "progress/settlement/player_packs.h"

namespace ys {

class Button;
class Image;
class MetaSO;
class UIFormatableText;

/// One face of the emoji bar.
class UIEmojiBarButton : public Component {
public:
    void fields(Fields& f) override;
    void Initialize(const EmojiPackSO::EmojiData& data);

    EmojiPackSO::EmojiData Data;
    Signal<const EmojiPackSO::EmojiData&> onClick;

private:
    void onAwake() override;

    Handle<Button> _button;
    Handle<Image> _image;
};

/// The faces of which the player may send the opponent one in each battle.
class UIEmojiBar : public Component {
public:
    void fields(Fields& f) override;

    /// For a new battle. Without choices the bar hides.
    void Initialize();
    void Clear();
    bool IsSelected() const { return _isSelected; }
    void setIsSelected(bool selected);

private:
    void EmojiButtonOnClick(const EmojiPackSO::EmojiData& data);

    Handle<MetaSO> _metaSo;
    Template<UIEmojiBarButton> _emojiBarButtonPrefab;
    Handle<SceneObject> _selectionParent;
    Handle<SceneObject> _selectedObject;
    Handle<UIEmojiBarButton> _selectedEmoji;
    Handle<UIFormatableText> _emojiText;
    std::vector<EmojiType> _emojis;
    std::vector<Handle<UIEmojiBarButton>> _selectionItems;
    bool _isSelected = false;
};

} // namespace ys
