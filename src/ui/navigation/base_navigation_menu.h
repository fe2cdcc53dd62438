/*
 * Keeps one tab of a bar selected and slides the pages over when another is clicked. On start each
 * item gets its click handler and has its page closed, then the initial item is selected as if
 * clicked. A click finishes the running slides, deselects the old item and selects the new one,
 * and both page slides join one sequence.
 */
#pragma once

#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"

namespace ys {

/// A bar of tabs, of which one is selected. `Item` derives from BaseNavigationMenuItem.
template <class Item>
class BaseNavigationMenu : public Behaviour {
public:
    void fields(Fields& f) override {
        f("_root", _root)("_menuItems", _menuItems)("_initialSelectedMenuItem", _initialSelectedMenuItem);
    }
    const std::vector<Handle<Item>>& menuItems() const { return _menuItems; }
    Handle<Item> currentMenuItem() const { return _currentMenuItem; }

protected:
    void onStart() override { Initialize(); }

    virtual void Initialize() {
        _navigationSequence = {};
        _currentMenuItem = nullptr;
        for (const Handle<Item>& item : _menuItems) {
            item->onClick = guarded(this, [this, item] { MenuItemOnClick(item); });
            item->HideImmediately();
        }
        MenuItemOnClick(_initialSelectedMenuItem);
    }

    virtual void MenuItemOnClick(Handle<Item> item) {
        if (!item) return;
        // Clicking the selected tab again only focuses it; its page is not reloaded.
        if (item == _currentMenuItem) return item->OnFocus();
        // Completing, not just killing, lets the page on its way out run its closing step before
        // new slides start.
        _navigationSequence.completeAndKill();
        Deselect(_currentMenuItem);
        _currentMenuItem = item;
        Select(item);
    }

    virtual void Select(Handle<Item> item) {
        if (!item) return;
        InitiateSequence();
        item->OnSelected();
        // An item without a page returns an empty tween, which is not joined.
        if (const Tween slide = item->ShowContent()) _navigationSequence.join(slide);
    }

    virtual void Deselect(Handle<Item> item) {
        if (!item) return;
        InitiateSequence();
        item->OnDeselected();
        if (const Tween slide = item->HideContent()) _navigationSequence.join(slide);
    }

    virtual void InitiateSequence() {
        // Deselect comes first and creates the sequence; Select then finds it and joins the same
        // one.
        if (!_navigationSequence) _navigationSequence = sequence(this);
    }

    Handle<SceneObject> _root; // the visible bar

private:
    std::vector<Handle<Item>> _menuItems;
    Handle<Item> _initialSelectedMenuItem;
    Handle<Item> _currentMenuItem;
    Sequence _navigationSequence; // the slides of the last selection
};

} // namespace ys
