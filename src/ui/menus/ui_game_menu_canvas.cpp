/*
 * Runs the start menu: it labels the loaded level and turns the first free touch into the start of
 * a run. Loading a level triggers refresh(), which writes the labels. In the menu state onUpdate
 * watches for a touch and sets the state to GamePlay; that change comes back as an event and is
 * passed on through the onGameStart signal. The upgrades shown before a run are hidden later, on
 * LEVEL_STARTED.
 */
#include "ui/menus/ui_game_menu_canvas.h"

#include "devtools/admin_panel.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "framework/events/events.h"
#include "progress/calendar/calendar_data_so.h"
#include "progress/eras/casual_manager.h"
#include "run/flow/game_manager.h"
#include "run/levels/level_generator.h"
#include "run/levels/level_manager.h"
#include "run/ultimates/ultimate_manager.h"
#include "ui/input/cross_input.h"
#include "ui/navigation/footer_nav_menu.h"

namespace ys {

REGISTER(UIGameMenuCanvas);

namespace {
std::string levelLabel(const LevelManager& levels) {
    // The calendar goes first, whatever the level number: day 3 reads "3. Days". Otherwise level 7
    // reads "Level 7" and level 0 "Tutorial".
    if (LevelManager::isCalendarLevel())
        return formatText("{0}. Days", LevelManager::calendarLevelData()->dayData->day);
    return levels.level() != 0 ? "Level " + toText(levels.level()) : "Tutorial";
}

std::string developerLine(LevelManager& levels) {
    const auto casual = CasualManager::instance();
    return "P: " + replaceAll(LevelGenerator::currentLevelName, "(Clone)", "") +
           "\nSO: " + levels.currentLevel()->levelName() +
           formatText("\nSL: {0} (Max: {1})", levels.stageLevel(), levels.totalLevel()) +
           formatText("\nATT. %: {0:0.000}%", casual ? casual->ReceiveAttackChance() : 0.f);
}
} // namespace

void UIGameMenuCanvas::fields(Fields& f) {
    UIBaseMenuCanvas::fields(f);
    f("_levelText", _levelText)("_debugLevelText", _debugLevelText)("_playerYearParent", _playerYearParent);
    f("_startGameUpgrades", _startGameUpgrades)("_uiGameMenu", _uiGameMenu);
}

void UIGameMenuCanvas::onEnable() {
    addListener(Events::LEVEL_LOADED, &UIGameMenuCanvas::refresh);
    addListener(Events::ON_GAME_STATE_CHANGED, &UIGameMenuCanvas::onGameStateChanged);
    // Not on the state change itself, which buttons in there have yet to hear.
    addListener(Events::LEVEL_STARTED, [this] { _startGameUpgrades->setActive(false); });
}

void UIGameMenuCanvas::onUpdate() {
    const auto game = GameManager::registeredInstance();
    // Setting GamePlay below makes this test fail from then on, so one touch starts one run.
    if (!game || GameManager::gameState() != GameState::Menu || !game->isAvailableToStart) return;
    if (!CrossInput::GetMouseButtonDown() || CrossInput::IsPointerOverUI()) return;
    // A page that is open, or still sliding in, leaves screen uncovered that is not the start menu's.
    const auto footer = findObject<FooterNavMenu>();
    const auto tab = footer ? footer->currentMenuItem() : nullptr;
    // A scene without a footer, or a footer with no tab selected, does not block the start.
    if (tab && tab->menuType() != NavigationMenuType::Home) return;
    if (const auto ultimates = UltimateManager::instance()) ultimates->setUltimateTouchModeActive();
    GameManager::setGameState(GameState::GamePlay);
}

void UIGameMenuCanvas::onGameStateChanged(GameState state) {
    if (state == GameState::GamePlay) onGameStart();
}

void UIGameMenuCanvas::refresh() {
    LevelManager& levels = *LevelManager::instance();
    _levelText->setText(levelLabel(levels));
    // The switch is read only here, so changing it takes effect at the next refresh.
    _debugLevelText->object().setActive(AdminPanel::switches().showStageLevel);
    if (AdminPanel::switches().showStageLevel) _debugLevelText->setText(developerLine(levels));
}

} // namespace ys
