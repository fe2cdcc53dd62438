/*
 * Brings up the systems of the settlement scene in a fixed order and then drives the scene through
 * its states. Start leads to Initialize, which ends by entering None. Each change is stored first
 * and then acted on, and None may at once hand over to a pending state through a nested setState,
 * so listeners are told just of the state in which that settles.
 */
#include "meta/flow/meta_game_manager.h"

#include "engine/content/fields.h"
#include "engine/render/render_settings.h"
#include "framework/audio/audio_player.h"
#include "framework/events/events.h"
#include "framework/remote/remote_service.h"
#include "meta/flow/meta_ui_manager.h"
#include "meta/world/settlement.h"
#include "meta/world/world_manager.h"
#include "platform/preferences.h"
#include "popups/base/popup_manager.h"
#include "progress/rewards/rewards_manager.h"
#include "progress/settlement/meta_so.h"
#include "run/flow/camera_manager.h"
#include "run/ultimates/ultimate_manager.h"
#include "services/analytics/analytics_manager.h"

namespace ys {

REGISTER(MetaGameManager);

// The limits are declared in two classes, and a change to one alone fails to compile here.
static_assert(MetaGameManager::MAX_BULLET == MetaSO::magazineSlots);
static_assert(MetaGameManager::MAX_SHIELD_COUNT == MetaSO::maxShields);

void MetaGameManager::fields(Fields& f) {
    f("_metaSo", _metaSo)("_uiManager", _uiManager)("_cameraManager", _cameraManager);
    f("_worldManager", _worldManager)("_ultimateManager", _ultimateManager);
}

void MetaGameManager::onStart() {
    Initialize();
    AnalyticsManager::emptyEventWithParams(
        "meta_base_status", {{"current_base_level", _metaSo->currentSettlementId},
                             {"base_status", _metaSo->GetCurrentBaseStatus()},
                             {"remaining_currency", _worldManager->GetCurrentSettlement()->TotalNeedCurrency()}});
}

void MetaGameManager::Initialize() {
    BattleVariation = MetaBattleVariation(RemoteService::getInt(RemoteKeys::meta_battle_variation_integer, 1));
    // The key is written before the event goes out, so later starts find it and do not send the
    // event again.
    if (!Preferences::hasKey(META_ENTERANCE_EVENT_ONE_TIME)) {
        Preferences::setInt(META_ENTERANCE_EVENT_ONE_TIME, 1);
        dispatchEvent(Events::ON_META_ENTERENCE_IS_FIRST);
    }
    _uiManager->Initialize();
    _cameraManager->initalize();
    _worldManager->Initialize();
    _ultimateManager->initialize();
    RewardsManager::instance()->Initialize();
    PopupManager::instance()->initialize();
    _metaSo->RemoveOldReceivedAttacks();
    RenderSettings::current().shadowDistance = 15;
    // Comes last, because entering None already uses the cameras, the world and the received
    // attacks prepared above.
    setState(MetaGameState::None);
}

void MetaGameManager::setState(MetaGameState state) {
    _state = state;
    OnStateChanged(state);
}

void MetaGameManager::OnStateChanged(MetaGameState state) {
    if (state == MetaGameState::Fighting) {
        _cameraManager->switchCamera(CameraType::MetaBattle);
    } else if (state == MetaGameState::SettlementSelection) {
        _cameraManager->switchCamera(CameraType::MetaSettlementSelection);
        AudioPlayer::PlaySFX(AudioFX::AwayFromCamera);
    } else if (state == MetaGameState::None) {
        _cameraManager->switchCamera(CameraType::MetaMain);
        _worldManager->SelectCurrentSettlement();
        _worldManager->CheckSettlement();
        // The nested setState has dispatched its own state already; going on would announce None
        // after it, although the manager has moved on.
        if (CheckState()) return;
    }
    dispatchEvent(Events::ON_META_GAME_STATE_CHANGED, state);
}

bool MetaGameManager::CheckState() {
    // The order is the priority: with both an unseen attack and something to build, the attack
    // comes first, and building is considered at the next return to None. OnStateChanged calls
    // this for None alone, so entering one of these states does not repeat the check.
    if (_metaSo->IsAnyUnseenReceivedAttack())
        setState(MetaGameState::ReceivedAttacks);
    else if (_worldManager->CanBuild())
        setState(MetaGameState::Build);
    else if (_metaSo->IsAnyUnreloadedBullet())
        setState(MetaGameState::MagazineLoader);
    else
        return false;
    return true;
}

} // namespace ys
