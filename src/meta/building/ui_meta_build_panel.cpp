/*
 * Runs the build screen as one coroutine that picks the next area, spends on it while the button
 * is held, and waits for flying icons before it changes area or settlement. Payment is booked when
 * an icon departs and the visible progress grows when it lands, so the real amount runs ahead of
 * the shown one by the units in flight. Spending is gathered and reported as one sum when the area
 * or settlement changes or the loop ends.
 */
#include "devtools/admin_panel.h"
#include "engine/canvas/button.h"
#include "engine/canvas/event_trigger.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "framework/audio/audio_player.h"
#include "framework/events/events.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/util/app_utility.h"
#include "meta/attacks/flag_controller.h"
#include "meta/building/building_area.h"
#include "meta/effects/ui_icon_spawner.h"
#include "meta/flow/meta_game_manager.h"
#include "meta/flow/ui_panel.h"
#include "meta/world/settlement.h"
#include "meta/world/world_manager.h"
#include "platform/log.h"
#include "run/levels/data_so.h"
#include "services/analytics/analytics_manager.h"
#include "services/publisher/marlune.h"

namespace ys {

/// While its button is held, meta currency flies unit by unit into the next area, ever faster. It moves on from area
/// to area and from settlement to settlement, and returns to the overview when nothing more can be built.
class UIMetaBuildPanel : public UIPanel {
public:
    void fields(Fields& f) override {
        UIPanel::fields(f);
        f("_metaSo", _metaSo)("_dataSo", _dataSo)("_adminPanel", _adminPanel)("_quickUnlockButton", _quickUnlockButton);
        f("_buildButton", _buildButton)("_currencyTextObject", _currencyTextObject)("_iconTransform", _iconTransform);
        f("_buildSpeed", _buildSpeed);
    }

    std::optional<MetaGameState> shownIn() const override { return MetaGameState::Build; }

private:
    void onAwake() override {
        _buildButton->pointerDown.add(this, &UIMetaBuildPanel::OnBuildButtonDown);
        _buildButton->pointerUp.add(this, &UIMetaBuildPanel::OnBuildButtonUp);
        _quickUnlockButton->onClick.add(this, &UIMetaBuildPanel::OnQuickUnlockButtonClicked);
    }
    void onEnable() override { addListener(Events::ON_META_CURRENCY_CHANGED, &UIMetaBuildPanel::RefreshText); }
    void onDisable() override { removeAllListeners(); }
    void OnShow() override;

    void OnBuildButtonDown() { hold(true); }
    void OnBuildButtonUp() { hold(false); }
    void OnQuickUnlockButtonClicked() { _quickUnlock = true; }
    // Press and release both drop the speed to zero, so every hold begins slowly again.
    void hold(bool holding) {
        _isHolding = holding;
        _lastCurrencyCount = 0;
    }
    void RefreshText() {
        _currencyTextObject->setText(AppUtility::AbbreviateNumber(float(_metaSo->currentMetaCurrency)));
    }

    Routine build();
    Routine moveToNextSettlement();
    Routine WaitForCurrencyAnimations();
    void spendOn(BuildingArea& area);
    void BuildProgress(BuildingArea& area);
    void onUnitLanded(BuildingArea& area);
    void FinishBuildingArea(BuildingArea& area);
    void OnSettlementUnlocked(Settlement& completed);
    void saveAndReport();
    void Finish();

    Handle<MetaSO> _metaSo;
    Handle<DataSO> _dataSo;
    Handle<SceneObject> _adminPanel;
    Handle<Button> _quickUnlockButton;
    Handle<EventTrigger> _buildButton;
    Handle<Text> _currencyTextObject;
    Handle<SceneObject> _iconTransform;
    float _buildSpeed = 1; // units a frame, gained for each second of holding

    float _lastCurrencyCount = 0; // units a frame
    int _spendedCurrencies = 0;   // since the last report
    int _unitsInFlight = 0;
    bool _isHolding = false;
    bool _quickUnlock = false;
    Handle<BuildingArea> _tempBuildingArea; // the one built last
};

REGISTER(UIMetaBuildPanel);

void UIMetaBuildPanel::OnShow() {
    _adminPanel->setActive(AdminPanel::switches().isActive);
    // A press left over from the last showing must not spend anything now; the player has to press
    // again.
    _isHolding = false;
    WorldManager::instance()->GetCurrentSettlement()->FlagController()->HideFlags(1);
    RefreshText();
    startOnce(build());
}

Routine UIMetaBuildPanel::build() {
    const auto world = WorldManager::instance();
    while (true) {
        const auto area = world->GetCurrentSettlement()->GetNextBuildingArea();
        // With 5 settlements, ids 0 to 3 lead on to the next one, while 4 is the last and falls
        // through to CanBuild.
        if (!area && _metaSo->currentSettlementId < world->SettlementCount() - 1) {
            co_await moveToNextSettlement();
            continue;
        }
        // The icons of the previous area land before the new one unlocks. After a move between
        // settlements the remembered area is still the old settlement's, so the first area of the
        // new one unlocks here too. With nothing remembered, nothing is unlocked.
        if (_tempBuildingArea && area && area != _tempBuildingArea) {
            co_await WaitForCurrencyAnimations();
            area->Unlock(true);
            saveAndReport();
        }
        _tempBuildingArea = area;
        if (!world->CanBuild()) break;

        // The click is used up here, so one click finishes one area; the loop then asks for the
        // next without waiting for a frame.
        if (std::exchange(_quickUnlock, false)) {
            FinishBuildingArea(*area);
            continue;
        }
        if (_isHolding) spendOn(*area);
        co_await nextFrame();
    }
    co_await WaitForCurrencyAnimations();
    Finish();
}

Routine UIMetaBuildPanel::moveToNextSettlement() {
    const auto world = WorldManager::instance();
    // Taken before the id goes up, because the effect belongs to the settlement just completed and
    // not to its successor.
    const auto completed = world->GetCurrentSettlement();
    co_await WaitForCurrencyAnimations();
    ++_metaSo->currentSettlementId;
    OnSettlementUnlocked(*completed);
    if (_tempBuildingArea) co_await _tempBuildingArea->WaitForAnimations();
    co_await seconds(0.25f);
    const Tween move = world->SelectCurrentSettlement();
    co_await move;
    saveAndReport();
}

Routine UIMetaBuildPanel::WaitForCurrencyAnimations() {
    while (_unitsInFlight > 0) co_await nextFrame();
}

/// One frame's units. The limit shrinks with what is left, so a frame takes at most half of that.
void UIMetaBuildPanel::spendOn(BuildingArea& area) {
    // At a speed of 1, the count is 2.5 after 2.5 seconds of holding and rounds up to a limit of 3
    // units for that frame. Rounding up also lets the first frame of a hold move a unit.
    _lastCurrencyCount += Time::delta() * _buildSpeed;
    // Evaluated again for each unit, since BuildProgress lowers the remainder. With 10 left and a
    // high count, the limit falls from 10 to 5 as 5 units go, and the loop stops. With 3 left it
    // takes 2, and a single last unit still goes.
    const auto limit = [&] {
        return ceilToInt(
            clamp(_lastCurrencyCount, 0.f, float(area.CurrencyRequirement() - area.CurrentMetaCurrency())));
    };
    int moved = 0;
    for (; moved < limit() && _metaSo->Currency() > 0; ++moved) {
        BuildProgress(area);
        ++_spendedCurrencies;
    }
    // The lowered balance is written at the end of this frame, and what it bought must go with it.
    if (moved > 0) WorldManager::instance()->SaveWorld();
}

void UIMetaBuildPanel::BuildProgress(BuildingArea& area) {
    if (area.Progress() >= 1) return;
    if (area.State() == BuildingAreaState::Damaged) area.setState(BuildingAreaState::Unlocked);
    const Vec2 target = Camera::main()->worldToScreenPoint(area.GetPivotOfBuildings());
    ++_unitsInFlight;
    UIIconSpawner::instance()
        ->Builder()
        .SetType(UIIconSpawner::IconType::MetaCurrency)
        .SetSourcePosition(_iconTransform->position())
        .SetTargetPosition(Vec3(target, 0))
        .SetSize(0.6f)
        .SetOnReached(guarded(this, [this, landing = Handle<BuildingArea>(area)] { onUnitLanded(*landing); }))
        .Spawn();
    // Paid at launch and not on landing, so the next pass of the loop in spendOn already sees the
    // lowered balance and the smaller remainder.
    _metaSo->setCurrency(_metaSo->Currency() - 1);
    area.setCurrentMetaCurrency(area.CurrentMetaCurrency() + 1);
}

void UIMetaBuildPanel::onUnitLanded(BuildingArea& area) {
    --_unitsInFlight;
    ++area.FakeMetaCurrency;
    area.PunchScaleBuildings();
    area.RefreshProgress();
    // Tests the shown progress, so the area finishes when its last unit lands and not when that
    // unit is paid.
    if (area.FakeProgress() >= 1) FinishBuildingArea(area);
    AudioPlayer::PlaySFX(AudioFX::MetaCurrencySpend);
    HapticManager::Feedback(HapticFeedbackType::FeedbackSoft);
}

void UIMetaBuildPanel::FinishBuildingArea(BuildingArea& area) {
    area.Finish();
    WorldManager::instance()->SaveWorld();
    Log::info("[UIMetaBuildPanel::BuildProgress] Name:'{}' AudioFX.BuildingUnlock played!", area.object().name());
    AudioPlayer::PlaySFX(AudioFX::BuildingUnlock);
    HapticManager::Repeat(HapticFeedbackType::FeedbackRigid, 2, 0.33f);
    area.spawnBuildingPropUnlockVFX();
}

void UIMetaBuildPanel::OnSettlementUnlocked(Settlement& completed) {
    completed.playSettlementCompleteParticle();
    AudioPlayer::PlaySFX(AudioFX::SettlementCompleted);
    HapticManager::Feedback(HapticFeedbackType::FeedbackSuccess);
    // The id has been raised by now, so completing settlement 0 reports a base_level of 1.
    AnalyticsManager::emptyEventWithParams("meta_base_upgraded", {{"base_level", _metaSo->currentSettlementId}});
}

void UIMetaBuildPanel::saveAndReport() {
    WorldManager::instance()->SaveWorld();
    // Spending goes out as a negative amount: 40 units are reported as -40. The reset below keeps
    // a second call from reporting them again.
    if (_spendedCurrencies > 0)
        Marlune::Transaction("meta_currency", _dataSo->level, -_spendedCurrencies, _metaSo->Currency(),
                             "meta_building");
    _lastCurrencyCount = 0;
    _spendedCurrencies = 0;
}

void UIMetaBuildPanel::Finish() {
    // This call runs the whole change of state, and may go straight on to received attacks or the
    // magazine, before the last save and report.
    MetaGameManager::instance()->setState(MetaGameState::None);
    saveAndReport();
}

} // namespace ys
