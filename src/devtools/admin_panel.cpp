/*
 * Lets testers change a running game from an overlay. onAwake ties buttons and toggles to methods,
 * onStart either removes the panel or fills it, and onUpdate watches for the opening gesture and
 * keeps the labels current. Commands that jump or reset close the panel, change the saved data and
 * then reload the scene, in that order. The open panel and the game's pause are linked through
 * GameManager::isPause, while the switches live outside the panel so that other code can read
 * them.
 */
#include "devtools/admin_panel.h"

#include "devtools/log_console.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/toggle.h"
#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "framework/crash/log_manager.h"
#include "framework/remote/remote_service.h"
#include "framework/save/encrypted_database.h"
#include "platform/clipboard.h"
#include "platform/preferences.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/glove_so.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/backpack_so.h"
#include "progress/records/inventory_so.h"
#include "progress/stats/instant_data.h"
#include "run/flow/game_manager.h"
#include "run/levels/data_so.h"
#include "run/levels/level_manager.h"
#include "services/analytics/analytics_events.h"
#include "services/studio/velno_analytics.h"
#include "ui/menus/ui_game_menu_canvas.h"

#include <algorithm>

namespace ys {

REGISTER(AdminPanel);

namespace {

// Holds the switches apart from the panel object, so that the static switches() still works after
// onStart has destroyed the panel.
struct LaunchSwitches : System {
    AdminPanel::Switches switches;
};

// Needs exactly three touches, and each of them must be in the upper half. y grows upwards: on a
// screen 960 high, touches count from y = 480.
bool threeFingersInUpperHalf() {
    const auto inUpperHalf = [](const Touch& touch) { return touch.position.y >= Screen::size().y / 2; };
    return Input::touchCount() == 3 && std::ranges::all_of(Input::touches(), inUpperHalf);
}

// Logs bad input and returns nothing, so callers need only stop without a message of their own.
std::optional<int> numberIn(const InputField& input) {
    const auto number = parseInt(input.text());
    if (!number) Log::error("[AdminPanel] Not a whole number: \"{}\"", input.text());
    return number;
}

std::optional<int> levelIn(const InputField& input) {
    const auto level = numberIn(input);
    // Lets an empty result through, as numberIn has already logged it. Level 0 is accepted; -3 is
    // a valid number but is refused below.
    if (!level || *level >= 0) return level;
    Log::error("[AdminPanel] There is no level {}", *level);
    return std::nullopt;
}

// prepareReload has to come first, or a game stopped by OnPlayPause would start the next load with
// a time scale of 0.
void reloadScene() {
    AdminPanel::prepareReload();
    LevelManager::instance()->goToNextLevel();
}

} // namespace

bool AdminPanel::isAllowed() {
    // Without a remote value the answer is false, so the panel stays out unless it is switched on.
    return RemoteService::getBool(RemoteKeys::admin_panel_boolean, false);
}

void AdminPanel::prepareReload() {
    Time::setScale(1);
    LevelManager::forgetCalendarLevel();
}

AdminPanel::Switches& AdminPanel::switches() {
    return systemOf<LaunchSwitches>().switches;
}

void AdminPanel::fields(Fields& f) {
    f("_dataSO", _dataSO)("_inventorySO", _inventorySO)("_backpackSO", _backpackSO);
    f("_container", _container)("_metaContainer", _metaContainer)("_statsContainer", _statsContainer);
    f("_frameRateGraph", _frameRateGraph)("_fireRateGraph", _fireRateGraph)("_console", _console);
    f("_levelNumberInput", _levelNumberInput)("_moneyNumberInput", _moneyNumberInput)("_gloveDropdown", _gloveDropdown);
    f("_currentYearYext", _currentYearYext)("_deviceIdTextObject", _deviceIdTextObject);
    f("_currentFPSText", _currentFPSText)("_levelRequementToggle", _levelRequementToggle);
    f("_screenStatsToggle", _screenStatsToggle)("_showFpsToggle", _showFpsToggle);
    f("_disableAdsToggle", _disableAdsToggle)("_showStageToggle", _showStageToggle);
    f("_fireRateGraphToggle", _fireRateGraphToggle)("_yearButtons", _yearButtons);
    f("_permanentYearButtons", _permanentYearButtons)("_scoreButtons", _scoreButtons);
}

void AdminPanel::onAwake() {
    bindButtons();
    bindToggles();
    _gloveDropdown->onValueChanged.add(this, &AdminPanel::onGloveDropdownValueChanged);
    // Ends the pause that onClick_OpenConsole leaves in place while the console is open.
    _console->onClosed.add([] { GameManager::isPause = false; });
}

void AdminPanel::bindButtons() {
    // Pairs the name of a button inside _container with the method it runs. A new command needs
    // both a row here and a button of the same name there.
    static constexpr std::pair<std::string_view, void (AdminPanel::*)()> commands[] = {
        {"CloseButton", &AdminPanel::onClick_Close},
        {"Settlement", &AdminPanel::ShowMetaPanel},
        {"GoLevel", &AdminPanel::onClick_GOLevel},
        {"GoNext", &AdminPanel::onClick_GONext},
        {"ResetData", &AdminPanel::onClick_ResetData},
        {"PlayPause", &AdminPanel::OnPlayPause},
        {"Step", &AdminPanel::OnPlayPauseNext},
        {"ChangeFps", &AdminPanel::onClickChangeFPS},
        {"AddMoney", &AdminPanel::onClick_ChangeMoney},
        {"PermanentMax", &AdminPanel::onClick_AddPerminentMaxYears},
        {"ResetCooldown", &AdminPanel::onClick_ResetCooldown},
        {"SendLogs", &AdminPanel::onClick_SendLastLogs},
        {"OpenConsole", &AdminPanel::onClick_OpenConsole},
        {"CopyDeviceId", &AdminPanel::CopyDeviceId},
        {"CopySave", &AdminPanel::CopySaveData},
    };
    for (const auto& [name, command] : commands) clicksOf(*_container, name).add(this, command);
    // These buttons carry their own amounts, which the lambdas pass on, so the steps on offer are
    // set in the lists and not here.
    bindAmounts(this, _yearButtons, [this](int year) { onClick_AddYears(year); });
    bindAmounts(this, _permanentYearButtons, [this](int year) { onClick_AddPerminentYears(year); });
    bindAmounts(this, _scoreButtons, [this](int score) { onClick_AddScoreTheLeaderboard(score); });
}

// The ads and level toggles only record a switch that is read elsewhere. The others also act at
// once, so that their effect shows without a reload.
void AdminPanel::bindToggles() {
    _levelRequementToggle->onValueChanged.add([](bool on) { switches().levelRequirement = on; });
    _disableAdsToggle->onValueChanged.add([](bool on) { switches().disableAds = on; });
    // Has no entry in Switches. The graph's own active state is the record, and refreshControls
    // reads it back from there.
    _showFpsToggle->onValueChanged.add(this, [this](bool on) { _frameRateGraph->setActive(on); });
    _screenStatsToggle->onValueChanged.add(this, [this](bool on) {
        switches().isOpenScreenStats = on;
        _statsContainer->setActive(on);
    });
    _fireRateGraphToggle->onValueChanged.add(this, [this](bool on) {
        switches().fireRateGraph = on;
        _fireRateGraph->setActive(on);
    });
    _showStageToggle->onValueChanged.add([](bool on) {
        switches().showStageLevel = on;
        if (const auto menu = findObject<UIGameMenuCanvas>(Search::All)) menu->refresh();
    });
}

// Both listeners are dropped again in onDisable, so enabling the panel anew does not register them
// twice.
void AdminPanel::onEnable() {
    addListener(Events::OPEN_ADMIN_PANEL, &AdminPanel::togglePanel);
    addListener(Events::ON_PERMANENTLY_YEAR_ADDED, &AdminPanel::refreshYear);
    refreshYear();
}

void AdminPanel::onStart() {
    _container->setActive(false);
    switches().isActive = isAllowed();
    // Leaves before the controls are filled. isActive has been set to false by now, so onUpdate
    // ignores the gesture too.
    if (!switches().isActive) return object().destroy();
    // The overlays are set from the switches because these outlast a scene load, while the overlay
    // objects start afresh.
    _statsContainer->setActive(switches().isOpenScreenStats);
    _fireRateGraph->setActive(switches().fireRateGraph);

    // The options keep the order of the glove list. refreshControls and
    // onGloveDropdownValueChanged rely on this when they use a dropdown index as an index into
    // that list.
    std::vector<std::string> gloveNames;
    for (const auto& glove : GameData::getGloveList()) gloveNames.push_back(glove->assetName());
    _gloveDropdown->setOptions(std::move(gloveNames));
    refreshControls();
    if (VelnoAnalytics::instance())
        _deviceIdTextObject->setText("<size=65%>DEVICE ID:</size>\n" + VelnoAnalytics::getDeviceID());
}

void AdminPanel::onUpdate() {
    // Ends a step begun by OnPlayPauseNext. If the button is pressed in frame 100, _steppedFrame
    // is 101: an update still within frame 100 changes nothing, and the one in frame 101 sets the
    // scale back to 0. The comparison is >= so that a missed update cannot leave the game running.
    if (_isPlayPauseNext && Time::frame() >= _steppedFrame) {
        _isPlayPauseNext = false;
        Time::setScale(0);
    }
    if (switches().isActive && threeFingersInUpperHalf()) {
        // Marks the panel as open, so that the next togglePanel closes it.
        _isOpen = true;
        _container->setActive(true);
    }
    if (!_container->activeSelf()) return;
    // This is the target rate that onClickChangeFPS switches, not a measured one.
    _currentFPSText->setText(formatText("{0} FPS", Engine::current().targetFrameRate));
    refreshYear();
}

/// Raises no change, so that showing the current glove does not grant it anew.
void AdminPanel::refreshControls() {
    // Finds the entry by glove level, not by position. If no glove has the current level, the
    // dropdown keeps its value.
    const auto& gloves = GameData::getGloveList();
    for (int index = 0; index < int(gloves.size()); ++index)
        if (gloves[index]->level == InventoryManager::gloveLevel()) _gloveDropdown->setValueWithoutNotify(index);
    _screenStatsToggle->setIsOnWithoutNotify(switches().isOpenScreenStats);
    _showFpsToggle->setIsOnWithoutNotify(_frameRateGraph->activeSelf());
    _disableAdsToggle->setIsOnWithoutNotify(switches().disableAds);
    _showStageToggle->setIsOnWithoutNotify(switches().showStageLevel);
    _levelRequementToggle->setIsOnWithoutNotify(switches().levelRequirement);
    _fireRateGraphToggle->setIsOnWithoutNotify(switches().fireRateGraph);
}

void AdminPanel::refreshYear() {
    _currentYearYext->setText(toText(InstantData::year()));
}

void AdminPanel::togglePanel() {
    if (_isOpen) return onClick_Close();
    GameManager::isPause = _isOpen = true;
    _container->setActive(true);
    _metaContainer->setActive(false);
    // Values may have changed since the panel was last open, so the controls are read again each
    // time it is toggled open.
    refreshControls();
}

void AdminPanel::onClick_Close() {
    GameManager::isPause = _isOpen = false;
    _container->setActive(false);
    _metaContainer->setActive(false);
}

// _isOpen and the pause stay as they are, so the next togglePanel hides this panel as well.
void AdminPanel::ShowMetaPanel() {
    _container->setActive(false);
    _metaContainer->setActive(true);
}

// Sets the saved progress to fit a level, by whole-number division. Level 21 means 20 completed
// levels: glove 20 / 4 = 5 and magazine 20 / 8 = 2, each held to its maximum, the four upgrades 42
// / 5 + 1 = 9, and 40 permanent years. Levels 0 and 1 both count as none completed.
void AdminPanel::updateUpgradesByLevel(int level) {
    const int completed = std::max(level - 1, 0);
    InventorySO& saved = *_inventorySO;
    saved.gloveLevel = std::min(completed / 4, GameData::maxGloveLevel());
    saved.magazineLevel = std::min(completed / 8, GameData::maxMagazineLevel());
    saved.upgradeFireRateLevel = saved.upgradeYearLevel = saved.upgradeRangeLevel = saved.upgradeIncomeLevel =
        2 * level / 5 + 1;
    // Dividing first makes the years rise in steps of ten for every five completed levels: 23
    // gives 40, not 46.
    saved.permanentYear = completed / 5 * 10;
    InventoryManager::UnlockEraSaveDatas(GameData::firstYear + saved.permanentYear);
    EncryptedDatabase::SaveGame();
}

// A jump has no playing time, so 0 is sent, along with the score of the current run.
void AdminPanel::reportLevelCompleted() {
    dispatchEvent(Events::LEVEL_COMPLETED,
                  {.time = 0, .score = float(InventoryManager::currentRun().scoreAtThisLevel)});
}

// The input is checked before anything changes, so a bad number leaves game and panel as they
// were. The completion is reported while _dataSO still holds the old level, and the new level is
// stored before the reload, as goToNextLevel is not told where to go.
void AdminPanel::onClick_GOLevel() {
    const auto level = levelIn(*_levelNumberInput);
    if (!level) return;
    if (switches().levelRequirement) updateUpgradesByLevel(*level);
    onClick_Close();
    reportLevelCompleted();
    _dataSO->level = *level;
    // The stage is held to the number of levels there are, while level itself may go beyond it:
    // with 100 levels, a jump to 150 stores level 150 and stage 100.
    _dataSO->stageLevel = std::min(*level, LevelManager::instance()->totalLevel());
    reloadScene();
    EncryptedDatabase::SaveGame();
}

void AdminPanel::onClick_GONext() {
    // Here the number only sets the progress, not the destination. An empty field is skipped, but
    // a bad one stops the whole command.
    if (switches().levelRequirement && !_levelNumberInput->text().empty()) {
        const auto level = levelIn(*_levelNumberInput);
        if (!level) return;
        updateUpgradesByLevel(*level);
    }
    onClick_Close();
    // In the later states the finish line has already advanced the counter.
    if (const GameState state = GameManager::gameState(); state == GameState::Menu || state == GameState::GamePlay) {
        reportLevelCompleted();
        LevelManager::forgetCalendarLevel();
        LevelManager::instance()->nextLevel();
    }
    reloadScene();
}

void AdminPanel::onClick_ResetData() {
    onClick_Close();
    // Preferences and the database are separate stores, so each has to be emptied. The reload
    // comes last, so that the scene starts from the cleared data.
    Preferences::deleteAll();
    EncryptedDatabase::instance()->ResetDatabase();
    InventoryManager::updateInstantDualWeapon(false);
    reloadScene();
}

void AdminPanel::OnPlayPause() {
    // Any scale other than 1 becomes 1, so a game slowed to 0.5 goes to full speed first and stops
    // at the second press.
    Time::setScale(Time::scale() == 1 ? 0 : 1);
}

void AdminPanel::OnPlayPauseNext() {
    _isPlayPauseNext = true;
    _steppedFrame = Time::frame() + 1;
    Time::setScale(1);
}

void AdminPanel::onClickChangeFPS() {
    int& rate = Engine::current().targetFrameRate;
    // rate refers to the engine's own field, so the main loop uses the new value at its next wait.
    // Any rate other than 60 becomes 60.
    rate = rate == 60 ? 30 : 60;
}

void AdminPanel::onClick_ChangeMoney() {
    const auto amount = numberIn(*_moneyNumberInput);
    if (!amount) return;
    InventoryManager::addMoney(float(*amount));
    EncryptedDatabase::SaveGame();
}

void AdminPanel::onClick_AddYears(int year) {
    InventoryManager::addMoreYears(year);
}

void AdminPanel::onClick_AddPerminentYears(int year) {
    // The current year is read before the years are added: at 1900 with 10 more, the unlock is
    // given 1910.
    InventoryManager::UnlockEraSaveDatas(InventoryManager::getYearAtLevel() + year);
    InventoryManager::addMoreYearAsPermanent(year);
}

void AdminPanel::onClick_AddPerminentMaxYears() {
    const int lastYear = GameData::GetMaxWeaponYear();
    InventoryManager::UnlockEraSaveDatas(lastYear);
    // The method takes a number of years and not a date, hence the distance from the first year.
    InventoryManager::addMoreYearAsPermanent(lastYear - GameData::firstYear);
}

void AdminPanel::onClick_AddScoreTheLeaderboard(int score) {
    InventoryManager::addLeaderboardScore(score);
}

void AdminPanel::onGloveDropdownValueChanged(int index) {
    // Changes that arrive while the panel is closed grant nothing.
    if (_isOpen) InventoryManager::upgradeGloveByLevel(GameData::getGloveList().at(index)->level);
}

void AdminPanel::onClick_ResetCooldown() {
    for (const auto& ultimate : _backpackSO->ultimateSaveDatas) ultimate->lastUseTime = 0;
    EncryptedDatabase::SaveGame();
}

void AdminPanel::onClick_SendLastLogs() {
    LogManager::instance()->SendLastLogs();
}

void AdminPanel::onClick_OpenConsole() {
    _console->open();
    // onClick_Close also lifts the pause, so the pause has to be set again after it. The console's
    // onClosed handler lifts it in the end.
    onClick_Close();
    GameManager::isPause = true;
}

void AdminPanel::CopyDeviceId() {
    Clipboard::setText(VelnoAnalytics::getDeviceID());
}

void AdminPanel::CopySaveData() {
    Clipboard::setText(EncryptedDatabase::instance()->GetSaveDataJson(true));
}

} // namespace ys
