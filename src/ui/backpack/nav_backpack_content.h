#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"
#include "ui/navigation/navigation_content.h"

namespace ys {

class NavigationItemPopup;
class PlayerPreviewer;
class ScrollView;
class UICategory;
class UICategoryPetItem;
class UICategoryUltimateItem;
class UICategoryWeapon;
class UICategoryWeaponItem;
class UIPlayerStats;
class UITab;
class UITabView;
struct EraJsonData;

/// The backpack: a preview and the stats above two tabs, the weapons by era and the equipment. Each tab is built when
/// it is first selected, the weapons one era at a time.
class NavBackpackContent : public Behaviour, public INavigationContent {
public:
    static constexpr int weaponsIndex = 0;
    static constexpr int equipmentsIndex = 1;

    void fields(Fields& f) override;
    void OnContentShow() override;
    void OnContentHide() override;
    void SelectTab(int index);

    // For the tutorials. Durations are in seconds; with nothing to scroll, `onCompleted` is called at once.
    void ScrollToUltimates(float duration, Action onCompleted);
    void ScrollBottomToTop(float duration, Action onCompleted) {
        ScrollBottomToTop(duration, Ease::Linear, onCompleted);
    }
    void ScrollBottomToTop(float duration, Ease ease, Action onCompleted);
    void ScrollTopToBottom(float duration, Action onCompleted) {
        ScrollTopToBottom(duration, Ease::Linear, onCompleted);
    }
    void ScrollTopToBottom(float duration, Ease ease, Action onCompleted);
    /// In the order in which they were built.
    const std::vector<Handle<UICategory>>& categories() const { return _categories; }
    Handle<UICategory> petsCategory() const { return _petsCategory; }
    Handle<UICategory> ultimatesCategory() const { return _ultimatesCategory; }
    Handle<UITab> weaponsTab() const { return _weaponsTab; }
    Handle<UITab> equipmentsTab() const { return _equipmentsTab; }

private:
    void onEnable() override;
    void onDisable() override;
    void onSelectTab(int index);
    void resumeWeapons();
    Routine buildWeapons();
    Routine showCurrentEra();
    void buildEra(const EraJsonData& era);
    void buildEquipments();
    template <class Card>
    Card& addCard(const Template<Card>& card, UICategory& category);
    void refreshCounters();
    void refreshCountersSoon();
    Tween scroll(ScrollView& list, float to, float duration, Action onCompleted);

    Handle<UIPlayerStats> _playerStats;
    Handle<UITabView> _tabView;
    Handle<UITab> _weaponsTab, _equipmentsTab;
    Handle<NavigationItemPopup> _itemPopup;
    Handle<UICategory> _petsCategory, _ultimatesCategory;
    Handle<PlayerPreviewer> _playerPreviewer;
    Template<UICategoryWeapon> _categoryTemplate;
    Template<UICategoryWeaponItem> _weaponItemTemplate;
    Template<UICategoryPetItem> _petItemTemplate;
    Template<UICategoryUltimateItem> _ultimateItemTemplate;
    bool _useAsyncLoad = true;
    float _asyncDelay = 0; // seconds between two eras

    std::vector<Handle<UICategory>> _categories;
    std::vector<Handle<UICategoryWeapon>> _eras;
    bool _isInitialized = false;
    bool _isEquipmentsInitialized = false;
    RoutineHandle _selection, _weaponsBuild;
    Tween _scrollTween;
};

} // namespace ys
