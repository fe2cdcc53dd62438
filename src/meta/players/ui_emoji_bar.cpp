/*
 * Offers a row of emojis and turns the first click into the choice for the battle. A button raises
 * onClick with its own data; the bar then fills the selected face and the text with the opponent's
 * name, passes the data to BattleWorldController and swaps the row for the result. Initialize
 * rebuilds the row and lifts the selection, so it has to run before each new battle.
 */
#include "meta/players/ui_emoji_bar.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "meta/battle/battle_world_controller.h"
#include "progress/settlement/meta_so.h"
#include "ui/widgets/ui_formatable_text.h"

namespace ys {

REGISTER(UIEmojiBarButton);
REGISTER(UIEmojiBar);

void UIEmojiBarButton::fields(Fields& f) {
    f("_button", _button)("_image", _image);
}

void UIEmojiBarButton::onAwake() {
    // Data is read at the click, so it may be set after awake. A face without a button only
    // displays.
    if (_button) _button->onClick.add(this, [this] { onClick(Data); });
}

void UIEmojiBarButton::Initialize(const EmojiPackSO::EmojiData& data) {
    Data = data;
    _image->setSprite(data.sprite);
}

void UIEmojiBar::fields(Fields& f) {
    f("_metaSo", _metaSo)("_emojiBarButtonPrefab", _emojiBarButtonPrefab)("_selectionParent", _selectionParent);
    f("_selectedObject", _selectedObject)("_selectedEmoji", _selectedEmoji)("_emojiText", _emojiText);
    f("_emojis", _emojis);
}

void UIEmojiBar::Initialize() {
    if (_emojis.empty()) return object().setActive(false);
    Clear();
    for (const EmojiType type : _emojis) {
        const auto* data = _metaSo->emojiPackSo->GetData(type);
        // An emoji that the pack lacks gets no button, so the row may be shorter than _emojis.
        if (!data) continue;
        const auto button = _selectionItems.emplace_back(instantiate(_emojiBarButtonPrefab, _selectionParent));
        button->Initialize(*data);
        button->onClick.add(this, &UIEmojiBar::EmojiButtonOnClick);
    }
    setIsSelected(false);
}

void UIEmojiBar::Clear() {
    // The list is emptied before the first button goes, so it never holds a destroyed one.
    for (const auto& button : std::exchange(_selectionItems, {})) button->object().destroyImmediately();
}

void UIEmojiBar::setIsSelected(bool selected) {
    _isSelected = selected;
    _selectionParent->setActive(!selected);
    _selectedObject->setActive(selected);
}

void UIEmojiBar::EmojiButtonOnClick(const EmojiPackSO::EmojiData& data) {
    if (_isSelected) return;
    const auto battle = BattleWorldController::instance();
    _selectedEmoji->Initialize(data);
    _emojiText->SetTextValues(battle->OpponentPlayerData.userItem.username);
    battle->SelectEmoji(data);
    setIsSelected(true);
}

} // namespace ys
