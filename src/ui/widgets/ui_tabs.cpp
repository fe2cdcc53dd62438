/*
 * Turns clicks on tabs into a selection. A tab raises onClick, the view answers with SelectTab(),
 * and that sets the state of each tab, which in turn switches its panel on or off. The chosen
 * panel's layout is then settled before onSelectTab is raised. Listeners remember a tab's index,
 * so the order of `_tabs` must hold for as long as they are connected.
 */
#include "ui/widgets/ui_tabs.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/tween/canvas_tweens.h"
#include "ui/widgets/custom_layout_rebuilder.h"

namespace ys {

REGISTER(UITab);
REGISTER(UITabCard);
REGISTER(UITabContent);
REGISTER(UITabView);

void UITabStateData::fields(Fields& f) {
    f("state", state)("targetObject", targetObject);
}

void UITabContent::fields(Fields& f) {
    f("_backgroundImage", _backgroundImage)("_contentRoot", _contentRoot);
}

Sprite UITabContent::Background() const {
    return _backgroundImage->sprite();
}

void UITabContent::setBackground(Sprite sprite) {
    _backgroundImage->setSprite(sprite);
}

void UITab::fields(Fields& f) {
    f("_button", _button)("_content", _content)("_stateDatas", _stateDatas)("_currentState", _currentState);
}

RectTransform& UITab::rectTransform() const {
    return RectTransform::of(object());
}

void UITab::onEnable() {
    setActive(true);
    if (_button) _button->onClick.add(this, &UITab::OnButtonClick);
}

void UITab::onDisable() {
    setActive(false);
    if (_button) _button->onClick.removeAll(this);
}

void UITab::onPointerClick(const PointerEvent&) {
    // A button on this same object hears the click too.
    if (!_button || &_button->object() != &object()) OnButtonClick();
}

void UITab::OnStateChanged(UITabState /*oldState*/, UITabState newState) {
    // Several rows may share a state; an object that is listed twice follows its later row.
    for (const UITabStateData& row : _stateDatas)
        if (row.targetObject) row.targetObject->setActive(row.state == newState);
    showContentFor(newState);
}

void UITab::showContentFor(UITabState state) {
    if (_content) _content->object().setActive(state == UITabState::Active);
}

void UITab::destroyWithContent() {
    // The panel is destroyed on its own account, as it need not be a child of the tab.
    if (_content) _content->object().destroy();
    object().destroy();
}

void UITabCard::fields(Fields& f) {
    UITab::fields(f);
    f("_rectTransform", _rectTransform);
}

void UITabCard::OnStateChanged(UITabState /*oldState*/, UITabState newState) {
    _tweener.rewindAndKill();
    // The panel switches at once and doesn't wait for the card to finish growing or shrinking.
    _tweener = tweenSizeDelta(*_rectTransform, {0, newState == UITabState::Active ? 128 : 0}, 0.05f).ease(Ease::Linear);
    showContentFor(newState);
}

void UITabView::fields(Fields& f) {
    f("_tabs", _tabs);
}

void UITabView::onAwake() {
    // Covers the tabs that the scene lists; later ones are connected by CreateTab().
    for (int i = 0; i < int(_tabs.size()); ++i) listenToTab(i);
}

void UITabView::listenToTab(int index) {
    if (_tabs[index]) _tabs[index]->onClick.add(this, [this, index] { SelectTab(index); });
}

void UITabView::CreateTab(Handle<UITab> tab) {
    _tabs.push_back(tab);
    // The tab has to be in the list already, since listenToTab() looks it up by index.
    listenToTab(int(_tabs.size()) - 1);
}

void UITabView::SelectTab(int index) {
    // An empty list would give the clamp below an upper bound of -1.
    if (_tabs.empty()) return;
    // With three tabs, 7 selects index 2 and -1 selects index 0.
    index = clamp(index, 0, int(_tabs.size()) - 1);
    const Handle<UITab> chosen = _tabs[index];
    if (!chosen || chosen->State() == UITabState::Locked) return;

    // Written after the checks, so a refused choice keeps the old index. Choosing the current tab
    // again passes them and runs the whole change once more.
    _selectedTabIdx = index;
    for (const auto& tab : _tabs)
        if (tab) tab->setState(tab == chosen ? UITabState::Active : UITabState::Normal);
    // The panel has just been switched on; listeners of onSelectTab can measure it once this is
    // done.
    if (const auto content = chosen->ContentObject())
        CustomLayoutRebuilder::ForceRebuildChildrenLayoutImmediate(&content->object());
    onSelectTab(index, *chosen);
}

void UITabView::DestroyTabs() {
    for (const auto& tab : _tabs)
        if (tab) tab->destroyWithContent();
    _tabs.clear();
}

} // namespace ys
