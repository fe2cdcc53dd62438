/*
 * Drives the game through whole levels by synthetic touches and offers this as the "play" command.
 * Control passes between two loops that look, act and step the game: reachStartMenu clears the
 * interface until a touch would start a run, and playRun steers until the run is over.
 * reachStartMenu also finishes a run it finds under way. Each loop counts its glances against a
 * limit and ends in giveUp, which throws. The run's figures gather in _played, which playLevel
 * resets, completes and returns.
 */
#include "driver/bot/bot.h"

#include "driver/bot/touch_choice.h"
#include "driver/commands.h"
#include "driver/interface.h"
#include "driver/scripted_game.h"
#include "engine/content/field_types.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "framework/loading/scene_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/backpack_so.h"
#include "progress/stats/instant_data.h"
#include "run/flow/game_manager.h"
#include "run/objectives/objective_check_point_center.h"
#include "run/player/player_controller.h"

namespace ys {
namespace {

/// Frames between two looks at the interface, and at the track.
constexpr int menuGlance = 15;
constexpr int trackGlance = 4;
// Counts only the glances of reachStartMenu, 10800 frames; a run or a long press inside that loop
// adds nothing to it.
constexpr int menuPatience = 60 * 180;
constexpr int runPatience = 60 * 600;
/// The start of a track has little to shoot at.
constexpr int ultimateWait = 60 * 7;

/// Clear of every control of the start menu and the run.
constexpr Vec2 emptySpot{540, 900};
/// The drag that moves the runner by one unit, and the fastest that a thumb drags in a frame.
constexpr float pixelsPerUnit = 90;
constexpr float maxDragPerFrame = 30;

// The last test matters because startRun taps emptySpot: a control lying over it would take the
// touch instead.
bool standsInStartMenu() {
    const auto manager = GameManager::registeredInstance();
    return manager && manager->isAvailableToStart && GameManager::gameState() == GameState::Menu &&
           !SceneManager::instance()->isLoading() && !isCovered(emptySpot);
}

void play(ScriptedGame& game, const Reader& request, Writer reply) {
    const int levels = request.has("levels") ? request["levels"].asInt() : 1;
    if (levels < 0) request["levels"].fail("must not be negative");
    Bot bot(game, request.has("style") ? readAs<PlayStyle>(request["style"]) : PlayStyle::good);
    bot.reachStartMenu();
    reply["levels"].setArray();
    for (int i = 0; i < levels; ++i) {
        const PlayedLevel played = bot.playLevel();
        Writer entry = reply["levels"].append();
        entry["level"].set(played.level);
        entry["frames"].set(played.frames);
        entry["startYear"].set(played.startYear);
        entry["endYear"].set(played.endYear);
        entry["money"].set(played.money);
    }
}

// The initialiser does the work: it registers the command before main's code needs it, and nothing
// reads the variable.
[[maybe_unused]] const bool registered = registerCommand("play", play);

} // namespace

// Even when already there, this steps two glances, 30 frames. Any doubt sets calm back to 0, and
// while calm is above 0 nothing is touched, since a tap could start the run.
void Bot::reachStartMenu() {
    // Twice in a row, because a popup or tutorial may be about to open.
    for (int frames = 0, calm = 0; calm < 2; frames += menuGlance) {
        if (frames > menuPatience) giveUp("reach the start menu");
        if (GameManager::isRunning()) playRun();
        calm = standsInStartMenu() ? calm + 1 : 0;
        if (calm == 0 && !answerInterface())
            if (const auto home = wayHome()) _game.tap(*home);
        _game.step(menuGlance);
    }
}

PlayedLevel Bot::playLevel(const std::string& pictureOnFailure) {
    try {
        return playLevel();
    } catch (const std::exception&) {
        if (!pictureOnFailure.empty()) _game.screenshot(pictureOnFailure);
        throw;
    }
}

PlayedLevel Bot::playLevel() {
    reachStartMenu();
    // Reset only now, because reachStartMenu may have played out an earlier run, which writes into
    // _played too.
    _played = {};
    if (_style == PlayStyle::good && buysUpgrades) buyUpgrades();
    if (_style == PlayStyle::good) equipUltimate();
    _played.level = InventoryManager::level();
    _played.startYear = InstantData::year();
    const int prizes = InventoryManager::endgameWeaponLevel();
    const auto firstFrame = Time::frame();
    playRun();
    _played.endYear = InstantData::year();
    _played.wonDay = ObjectiveCheckPointCenter::instance()->IsObjectiveCompleted();
    reachStartMenu();
    // Counted from after the shopping, so it covers the run and the way back to the menu.
    _played.frames = int(Time::frame() - firstFrame);
    _played.money = InventoryManager::money();
    _played.wonPrize = InventoryManager::endgameWeaponLevel() > prizes;
    return _played;
}

// Until the end game begins, each glance overwrites _finishZ and the fire rate, so the last values
// before it remain. With 200 noted last, a runner at z 230 has an endGameDistance of 30.
void Bot::noteProgress() {
    const float z = GameManager::playerController->object().position().z;
    if (GameManager::gameState() == GameState::EndGame_Default) {
        _played.endGameDistance = z - _finishZ;
    } else {
        _finishZ = z;
        _played.shotsPerSecond = 1 / InstantData::fireRate();
        if (!GameManager::isPause) _played.trackSeconds += trackGlance / 60.f;
    }
    if (onGlance) onGlance();
}

void Bot::buyUpgrades() {
    while (const auto tile = cheapestUpgrade()) {
        const float before = InventoryManager::money();
        _game.tap(*tile);
        _game.step(menuGlance);
        if (!standsInStartMenu()) reachStartMenu();
        // An unchanged balance means that the tap bought nothing; without this return the same
        // tile would be tapped forever.
        if (InventoryManager::money() == before) return;
        ++_played.upgrades;
    }
}

/// Like a curious player, once the weapon tutorial has shown it the backpack.
void Bot::equipUltimate() {
    const BackpackSO& backpack = InventoryManager::backpackSo();
    if (InventoryManager::level() != 3 || backpack.hasSelectedUltimate() || !backpack.hasAnyUnlockedUltimate()) return;
    // Waits 30 frames whether or not the button was found, so a page that is still opening has
    // time before the next press.
    const auto press = [this](std::string_view name) {
        const auto button = findButton(name);
        if (button) _game.tap(*button);
        _game.step(2 * menuGlance);
        return bool(button);
    };
    if (press("Bar/Backpack") && press("EquipmentTab"))
        for (int swipes = 0; swipes < 10 && !press("UltimateCard/Toggle"); ++swipes)
            _game.drag({540, 1400}, {540, 1100}, 30);
    reachStartMenu();
}

void Bot::startRun() {
    // Returns at once within a run. Otherwise it taps up to five times, and gives up at the sixth
    // look.
    for (int tries = 0; !GameManager::isRunning(); ++tries) {
        if (tries == 5) giveUp("start the run");
        if (!standsInStartMenu()) reachStartMenu();
        _game.tap(emptySpot);
    }
}

void Bot::playRun() {
    startRun();
    for (int frames = 0; GameManager::isRunning(); frames += trackGlance) {
        if (frames > runPatience) giveUp("finish the run");
        noteProgress();
        // Looks at the interface every 20 frames. An answer skips steering for this pass, but the
        // count still grows, so the next pass moves the game on before another answer. The
        // ultimate is first tried at count 420, a multiple of 20.
        if (frames % (trackGlance * 5) == 0) {
            if (answerInterface()) continue;
            if (_style == PlayStyle::good && frames >= ultimateWait) useUltimate();
        }
        if (_style == PlayStyle::good && !GameManager::isPause && Time::scale() > 0)
            steer();
        else
            _game.step(trackGlance);
    }
    // The menu's taps must not begin with the steering finger still down.
    liftFinger();
}

void Bot::steer() {
    const float target = _lanes.choose();
    // A finger near the edge of the screen starts again in the middle.
    if (_finger && std::abs(_finger->x - emptySpot.x) > 400) liftFinger();
    if (!_finger) {
        _game.touchDown(*(_finger = emptySpot));
        // The game gets a frame with the finger down before the first move.
        _game.step();
    }
    for (int frame = 0; frame < trackGlance && GameManager::isRunning(); ++frame) {
        // The target stays fixed for the glance, but the way left is measured anew each frame.
        // Being 0.2 units off drags 18 pixels; a whole unit asks for 90 and is held to 30. Four
        // frames add at most 120, so a finger let through at 400 from the middle ends within 520
        // of it.
        const float way = target - GameManager::playerController->object().position().x;
        _finger->x += clamp(way * pixelsPerUnit, -maxDragPerFrame, maxDragPerFrame);
        _game.touchMove(*_finger);
        _game.step();
    }
}

void Bot::useUltimate() {
    const auto button = readyUltimate();
    if (!button) return;
    // Frees the touch for the tap; the next steer puts the finger down again in the middle.
    liftFinger();
    _game.tap(*button);
}

void Bot::liftFinger() {
    if (!_finger) return;
    // Empties _finger as it releases, so a second call does nothing and callers need not check.
    _game.touchUp(*std::exchange(_finger, std::nullopt));
    _game.step();
}

bool Bot::answerInterface() {
    const auto answer = chooseTouch(_style == PlayStyle::good);
    if (!answer) return false;
    liftFinger();
    // A hold replaces the taps: the press lasts holdFrames frames, and one more lets the release
    // be seen.
    if (answer->holdFrames > 0) {
        _game.touchDown(answer->point);
        _game.step(answer->holdFrames);
        _game.touchUp(answer->point);
        _game.step();
    } else {
        for (int i = 0; i < answer->taps; ++i) _game.tap(answer->point);
    }
    return true;
}

void Bot::giveUp(const std::string& aim) const {
    Document state;
    writeState(state.writer(Writer::Style::Readable));
    throw std::runtime_error(
        fmt::format("could not {}. State: {}. On screen: {}", aim, state.text(), join(screenTexts(), " | ")));
}

} // namespace ys
