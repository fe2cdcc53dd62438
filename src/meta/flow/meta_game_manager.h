#pragma once

#include "framework/singletons/singleton.h"
#include "meta/flow/meta_game_state.h"

namespace ys {

class CameraManager;
class MetaSO;
class MetaUIManager;
class UltimateManager;
class WorldManager;

/// Starts the settlement scene and owns its state. Every return to the overview first leads the player through what
/// is pending: new attacks, then building, then loading the revolver.
class MetaGameManager : public BaseSingleton<MetaGameManager> {
public:
    static constexpr int MAX_BULLET = 6;
    static constexpr int MAX_SHIELD_COUNT = 3;
    // Names of preferences.
    static constexpr std::string_view META_ENTERANCE_EVENT_ONE_TIME = "META_ENTERANCE_EVENT_ONE_TIME";
    static constexpr std::string_view META_BULLET_GIVEN = "META_BULLET_GIVEN";

    void fields(Fields& f) override;

    MetaGameState State() const { return _state; }
    /// Runs the whole change, also for the state that it is in.
    void setState(MetaGameState state);

    MetaBattleVariation BattleVariation = MetaBattleVariation::Variation2;

private:
    void onStart() override;
    void Initialize();
    void OnStateChanged(MetaGameState state);
    /// Whether something was pending, and its state has been entered.
    bool CheckState();

    Handle<MetaSO> _metaSo;
    Handle<MetaUIManager> _uiManager;
    Handle<CameraManager> _cameraManager;
    Handle<WorldManager> _worldManager;
    Handle<UltimateManager> _ultimateManager;
    MetaGameState _state = MetaGameState::None;
};

} // namespace ys
