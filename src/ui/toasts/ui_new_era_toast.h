/*
 * Declares a toast that reveals an era together with a list of rows, and the component that forms
 * one row. A change of year comes in with its old and new value, reveal() works on the data of one
 * era, and addRow() takes a title, a description and an icon, the same three values that a row
 * exposes. The toast holds handles to its rows next to the template for them.
 */
#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/template.h"
#include "ui/toasts/toast_manager.h"

namespace ys {

class Button;
class CanvasGroup;
class Image;
class Text;
struct EraJsonData;

/// One thing that a new era brings.
class UIToastUltimateItem : public Component {
public:
    void fields(Fields& f) override;

    const std::string& Title() const;
    void setTitle(std::string_view text);
    const std::string& Description() const;
    void setDescription(std::string_view text);
    Sprite Icon() const;
    void setIcon(Sprite sprite);

private:
    Handle<Text> _titleTextObject;
    Handle<Text> _descriptionTextObject;
    Handle<Image> _iconImage;
};

/// Celebrates the era that the start year has just reached, and unlocks its pet and its ultimate.
class UINewEraToast : public UIBaseToast {
public:
    void fields(Fields& f) override;
    // Does nothing but raise the flag, so a repeated call has no further effect.
    void Initialize() override { _isInitialized = true; }
    void Show(bool withAnimation) override;
    void Hide(bool withAnimation) override;

private:
    void onEnable() override;
    void onDisable() override;
    void onYearChanged(int oldYear, int newYear);
    void reveal(const EraJsonData& era);
    void unlockPet(const std::string& id);
    void unlockUltimate(const std::string& id);
    void addRow(std::string_view title, std::string_view description, Sprite icon);
    void destroyRows();

    Template<UIToastUltimateItem> _itemTemplate;
    Handle<Button> _button;
    Handle<Image> _background;
    Handle<SceneObject> _confettiBackground;
    Handle<CanvasGroup> _canvasGroup;
    Handle<Text> _titleTextObject;
    Handle<SceneObject> _itemsParent;
    std::vector<Handle<UIToastUltimateItem>> _items;
    bool _isInitialized = false;
};

} // namespace ys
