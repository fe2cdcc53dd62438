#include "bench/scenarios.h"

#include "driver/bot/bot.h"
#include "driver/bot/level_jump.h"
#include "driver/interface.h"
#include "driver/scripted_game.h"
#include "engine/canvas/sprite.h"
#include "engine/content/template_store.h"
#include "engine/render/frame.h"
#include "engine/render/model.h"
#include "engine/scene/scenes.h"
#include "framework/events/dispatcher.h"
#include "framework/loading/scene_manager.h"
#include "meta/battle/battle_world_controller.h"
#include "meta/flow/meta_game_manager.h"
#include "platform/device.h"
#include "popups/base/base_popup.h"
#include "popups/base/popup_manager.h"
#include "progress/definitions/game_data.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/settlement/meta_so.h"
#include "progress/stats/instant_data.h"
#include "progress/stats/math_so.h"
#include "run/flow/game_manager.h"
#include "run/levels/level_manager.h"
#include "run/levels/level_so.h"
#include "track/end_game/end_game_tools.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <malloc.h>
#include <map>

namespace ys {
namespace {

constexpr int patience = 60 * 60; // frames
constexpr float measuredSeconds = 5;
constexpr float glanceSeconds = 3; // in the start menu after launch, before the first page is opened

Options optionsFor(const Setup& setup, bool drawn) {
    Options options{.scripted = true};
    options.dataDir = setup.dataDir;
    options.render = drawn;
    return options;
}

/// The frames and counts of one stretch of play.
class Recorder {
public:
    explicit Recorder(ScriptedGame& game) : _game(game) {}

    void skip() { _game.takeStats(); }
    /// Only the longest of these frames counts, as for a page's first opening, which builds more than later frames.
    void keepWorst() {
        for (const float ms : _game.takeStats().frameMs) _worstMs = std::max(_worstMs, ms);
    }
    void keep() {
        const ScriptedGame::Stats stats = _game.takeStats();
        _frameMs.insert(_frameMs.end(), stats.frameMs.begin(), stats.frameMs.end());
        for (const float ms : stats.frameMs) _worstMs = std::max(_worstMs, ms);
        _drawCalls = std::max(_drawCalls, stats.drawCalls);
        _triangles = std::max(_triangles, stats.triangles);
    }
    std::size_t frames() const { return _frameMs.size(); }
    void addTo(Results& results, const std::string& prefix) const {
        addFrameTimes(results, prefix, _frameMs);
        if (!_frameMs.empty()) results[prefix + ".frames"] = double(_frameMs.size());
        if (_worstMs > 0) results[prefix + ".worst"] = _worstMs;
        if (_drawCalls == 0) return;
        results[prefix + ".drawCalls"] = _drawCalls;
        results[prefix + ".triangles"] = _triangles;
    }

private:
    ScriptedGame& _game;
    std::vector<float> _frameMs;
    float _worstMs = 0;
    int _drawCalls = 0, _triangles = 0;
};

/// Beside the picture that the setup names: "a.png" gives "a-battle.png".
void takePicture(ScriptedGame& game, const Setup& setup, std::string_view what) {
    if (setup.picture.empty()) return;
    const std::filesystem::path path = setup.picture;
    game.screenshot(
        (path.parent_path() / fmt::format("{}-{}{}", path.stem().string(), what, path.extension().string())).string());
}

std::string kindOf(bool drawn) {
    return drawn ? "gpu" : "cpu";
}

void tapOrThrow(ScriptedGame& game, std::string_view button) {
    for (int frames = 0; frames < 60; ++frames) {
        if (const auto point = findButton(button)) return game.tap(*point);
        game.step();
    }
    throw std::runtime_error(fmt::format("no button {}", button));
}

int levelCount() {
    return int(loadAsset<LevelListSO>("levels/list")->levels.size());
}

/// The level whose start menu holds the most objects, of every twentieth.
Results busiest(const Setup& setup) {
    ScriptedGame game(optionsFor(setup, false));
    game.application().start();
    Bot bot(game, PlayStyle::idle);
    bot.reachStartMenu();
    int best = 1, most = 0;
    for (int level = 20; level <= levelCount(); level += 20) {
        jumpToLevel(bot, level);
        if (const int objects = liveObjectCount(); objects > most) std::tie(best, most) = std::pair(level, objects);
    }
    return {{"busiest.level", best}};
}

Results launch(const Setup& setup) {
    const auto begin = std::chrono::steady_clock::now();
    ScriptedGame game(optionsFor(setup, true));
    game.application().start();
    game.step();
    const auto end = std::chrono::steady_clock::now();
    return {{"launch.firstFrame", std::chrono::duration<double, std::milli>(end - begin).count()}};
}

/// Goes to the level from the one before it, and measures the frames of the change.
void changeTo(ScriptedGame& game, Bot& bot, int level, Results& results) {
    jumpToLevel(bot, std::max(level - 1, 1));
    const auto manager = LevelManager::instance();
    manager->setLevel(level);
    manager->setStageLevel(level);
    game.takeStats();
    manager->goToNextLevel();
    game.step();
    if (!game.stepUntil([] { return !SceneManager::instance()->isLoading(); }, patience))
        throw std::runtime_error("the level does not load");
    const auto frames = game.takeStats().frameMs;
    double sum = 0, longest = 0;
    for (const float ms : frames) sum += ms, longest = std::max<double>(longest, ms);
    results["run.cpu.levelChange"] = sum;
    results["run.cpu.levelChangeLongest"] = longest;
    bot.reachStartMenu();
}

/// The busiest level at the top fire rate, with three weapons and the pet that fires most.
Results run(const Setup& setup, bool drawn) {
    ScriptedGame game(optionsFor(setup, drawn));
    game.application().start();
    Bot bot(game, PlayStyle::good);
    bot.reachStartMenu();
    Results results;
    changeTo(game, bot, setup.level, results);
    if (drawn) results.erase("run.cpu.levelChange"), results.erase("run.cpu.levelChangeLongest");

    InventoryManager::updateInstantDualWeapon(true);
    InventoryManager::currentRun().hasTripleWeapon = true;
    Recorder recorder(game);
    bool armed = false;
    int shadersAtStart = 0;
    bool pictureDue = true;
    bot.onGlance = [&] {
        if (GameManager::gameState() != GameState::GamePlay) return recorder.skip();
        if (!armed) {
            armed = true;
            shadersAtStart = compiledShaderCount();
            GameManager::instance()->dispatchEvent(Events::ON_NEW_PET_ADDED, GameData::getPetDataById("triple"));
            return recorder.skip();
        }
        InstantData::setFireRate(MathSO::MAX_FIRE_RATE());
        recorder.keep();
        if (drawn && std::exchange(pictureDue, recorder.frames() < 900) && recorder.frames() >= 900)
            takePicture(game, setup, "run");
    };
    bot.playRun();
    const std::string prefix = "run." + kindOf(drawn);
    recorder.addTo(results, prefix);
    if (drawn) results[prefix + ".shadersDuringPlay"] = compiledShaderCount() - shadersAtStart;
    return results;
}

void dragDownAndUp(ScriptedGame& game) {
    game.drag({540, 1300}, {540, 500}, 20);
    game.step(10);
    game.drag({540, 500}, {540, 1300}, 20);
    game.step(8);
}

/// Scrolls the page that the tab opens, up and down.
void scrollPage(ScriptedGame& game, std::string_view tab, Recorder& recorder, const std::function<void()>& look) {
    tapOrThrow(game, tab);
    game.step(60);
    recorder.skip();
    for (int frames = 0; frames < measuredSeconds * 60; frames += 60) dragDownAndUp(game);
    recorder.keep();
    look();
}

/// The longest frame of the first opening of each page, scrolled once, and of a popup whose picture is a model, a
/// few seconds after launch, when a player may come to them.
void firstOpenings(ScriptedGame& game, Bot& bot, const Setup& setup, Results& results, bool drawn) {
    bot.reachStartMenu();
    game.step(int(glanceSeconds * 60));
    for (const auto& [tab, name] :
         {std::pair{"Bar/Backpack", "backpack"}, std::pair{"Bar/Leaderboard", "leaderboard"}}) {
        Recorder recorder(game);
        recorder.skip();
        tapOrThrow(game, tab);
        game.step(60);
        dragDownAndUp(game);
        recorder.keepWorst();
        recorder.addTo(results, fmt::format("{}.first.{}", name, kindOf(drawn)));
        tapOrThrow(game, "Bar/Home");
        game.step(60);
    }
    const auto popup = PopupManager::GetPopup<BasePopup>(PopupType::MetaUnlocked);
    if (!popup) throw std::runtime_error("there is no popup MetaUnlocked");
    Recorder recorder(game);
    recorder.skip();
    popup->show({}, {});
    game.step(60);
    recorder.keepWorst();
    recorder.addTo(results, "popup.first." + kindOf(drawn));
    if (drawn) takePicture(game, setup, "popup");
    popup->hide(BasePopupCloseReason::SKIPPED);
    game.step(60);
}

Results screens(const Setup& setup, bool drawn) {
    ScriptedGame game(optionsFor(setup, drawn));
    game.application().start();
    Bot bot(game, PlayStyle::idle);
    Results results;
    firstOpenings(game, bot, setup, results, drawn);
    jumpToLevel(bot, setup.level);
    for (const auto& [tab, name] :
         {std::pair{"Bar/Backpack", "backpack"}, std::pair{"Bar/Leaderboard", "leaderboard"}}) {
        Recorder recorder(game);
        scrollPage(game, tab, recorder, [&, name = name] {
            if (drawn) takePicture(game, setup, name);
        });
        recorder.addTo(results, fmt::format("{}.{}", name, kindOf(drawn)));
    }
    return results;
}

MetaGameState metaState() {
    return MetaGameManager::instance()->State();
}

/// Through replays, building and loading to the settlement's overview.
void reachOverview(ScriptedGame& game) {
    for (int tries = 0; metaState() != MetaGameState::None; ++tries) {
        if (tries > 200) throw std::runtime_error(fmt::format("stuck in settlement state {}", int(metaState())));
        const auto build = metaState() == MetaGameState::Build ? findButton("Build") : std::nullopt;
        if (build) game.touchDown(*build);
        game.step(60);
        if (build) game.touchUp(*build);
        game.step();
        for (const char* exit : {"Continue", "TapToContinue"})
            if (const auto point = findButton(exit)) game.tap(*point);
    }
}

Results battle(const Setup& setup, bool drawn) {
    ScriptedGame game(optionsFor(setup, drawn));
    game.application().start();
    Bot bot(game, PlayStyle::idle);
    jumpToLevel(bot, std::max(setup.level, 20));
    MetaSO& saved = *loadAsset<MetaSO>("records/meta");
    for (int i = 0; i < 6; ++i)
        saved.AddBullet(i % 3 ? MetaMagazineBulletType::Normal : MetaMagazineBulletType::Rocket);
    tapOrThrow(game, "Bar/Meta");
    if (!game.stepUntil([] { return MetaGameManager::registeredInstance() && !SceneManager::instance()->isLoading(); },
                        patience))
        throw std::runtime_error("the settlement does not open");
    reachOverview(game);
    tapOrThrow(game, "Battle");
    if (!game.stepUntil([] { return metaState() == MetaGameState::Fighting; }, patience))
        throw std::runtime_error("no opponent is found");
    Recorder recorder(game);
    recorder.skip();
    const auto fight = BattleWorldController::instance();
    for (bool first = true; !saved.magazineSaveDatas.empty() && fight->State() == MetaBattleState::Idle;) {
        tapOrThrow(game, "Shoot");
        if (drawn && std::exchange(first, false)) {
            game.step(40);
            takePicture(game, setup, "battle");
        }
        game.stepUntil([&] { return fight->State() != MetaBattleState::Attack; }, patience);
    }
    recorder.keep();
    Results results;
    recorder.addTo(results, "battle." + kindOf(drawn));
    return results;
}

int countBelow(const SceneObject& object) {
    int count = 1;
    for (int child = 0; child < object.childCount(); ++child) count += countBelow(object.child(child));
    return count;
}

/// The live objects, but for the end game: it builds one more row of walls and chests, with its paving, for each
/// end-game weapon won, up to a limit, so it follows progress and not the number of levels.
int objectsBesideTheEndGame() {
    int count = liveObjectCount();
    for (const auto& rows : findObjects<EndGameTools>(Search::All))
        if (const auto endGame = rows->object().parent()) count -= countBelow(*endGame) - 1;
    return count;
}

/// The memory in use: pages that the allocator keeps for reuse are handed back first.
float megabytesInUse() {
    malloc_trim(0);
    return Device::residentMegabytes();
}

/// What one start menu and the first second of its run hold, and what the engine has built for the launch so far.
struct Census {
    float megabytes = 0;
    int menuObjects = 0, runObjects = 0, allObjects = 0, models = 0, templates = 0;
    Sprite::AtlasUse atlas;
};

/// A second into the run, the pools are filled and the first shots are in flight.
constexpr int runGlances = 15;

/// Drawn, the levels are played at six pictures a second of play: whatever stays on screen for a sixth of a second is
/// drawn, in a tenth of the time that drawing every frame takes with the software renderer.
constexpr int drawnEvery = 10;

/// Long enough for the idle bullets of kinds that the level before fired to be destroyed, one by one.
constexpr int settleFrames = 6 * 60;

Census takeCensus(ScriptedGame& game, Bot& bot, int level) {
    jumpToLevel(bot, level);
    game.step(settleFrames);
    game.takeStats(); // they would grow by a number a frame
    Census census{.megabytes = megabytesInUse(),
                  .menuObjects = objectsBesideTheEndGame(),
                  .allObjects = Object::aliveCount(),
                  .models = loadedModelCount(),
                  .templates = systemOf<TemplateStore>().builtCount(),
                  .atlas = Sprite::atlasUse()};
    int glances = 0;
    bot.onGlance = [&] {
        if (GameManager::gameState() == GameState::GamePlay && ++glances == runGlances)
            census.runObjects = objectsBesideTheEndGame();
    };
    bot.buysUpgrades = false;
    bot.playLevel();
    bot.onGlance = nullptr;
    bot.buysUpgrades = true;
    game.takeStats();
    return census;
}

void play(ScriptedGame& game, Bot& bot, int levels) {
    for (int i = 0; i < levels; ++i) {
        bot.playLevel();
        game.takeStats();
    }
}

/// Plays twice as many levels as the setup says in one launch, and compares the start menu and the run of one level
/// before, between and after. The first stretch meets every era and builds its models once; the second must add
/// nothing. Drawn, the pictures, the atlas pages and the render targets of what is shown count in the memory too.
Results levels(const Setup& setup, bool drawn) {
    ScriptedGame game(optionsFor(setup, drawn));
    game.drawEvery(drawnEvery);
    game.application().start();
    Bot bot(game, PlayStyle::good);
    constexpr int warmUp = 5, compared = 3;
    play(game, bot, warmUp);
    Results results;
    const std::string prefix = drawn ? "levels.drawn" : "levels";
    const auto note = [&](std::string_view when, const Census& census) {
        results[fmt::format("{}.{}.memory", prefix, when)] = census.megabytes;
        results[fmt::format("{}.{}.menuObjects", prefix, when)] = census.menuObjects;
        results[fmt::format("{}.{}.runObjects", prefix, when)] = census.runObjects;
        results[fmt::format("{}.{}.allObjects", prefix, when)] = census.allObjects;
        results[fmt::format("{}.{}.models", prefix, when)] = census.models;
        results[fmt::format("{}.{}.templates", prefix, when)] = census.templates;
        if (!drawn) return;
        results[fmt::format("{}.{}.atlasPages", prefix, when)] = census.atlas.pages;
        results[fmt::format("{}.{}.pictures", prefix, when)] = census.atlas.pictures;
    };
    const Census first = takeCensus(game, bot, compared);
    note("first", first);
    jumpToLevel(bot, warmUp);
    play(game, bot, setup.levelCount);
    const Census between = takeCensus(game, bot, compared);
    note("between", between);
    jumpToLevel(bot, warmUp + setup.levelCount);
    play(game, bot, setup.levelCount);
    const Census last = takeCensus(game, bot, compared);
    note("last", last);
    results[prefix + ".growth.first.memory"] = between.megabytes - first.megabytes;
    results[prefix + ".growth.memory"] = last.megabytes - between.megabytes;
    results[prefix + ".growth.menuObjects"] = last.menuObjects - between.menuObjects;
    results[prefix + ".growth.runObjects"] = last.runObjects - between.runObjects;
    results[prefix + ".growth.allObjects"] = last.allObjects - between.allObjects;
    return results;
}

} // namespace

const std::vector<std::string>& scenarioNames() {
    static const std::vector<std::string> names{"launch", "run",          "run-drawn", "screens",     "screens-drawn",
                                                "battle", "battle-drawn", "levels",    "levels-drawn"};
    return names;
}

bool onlyOnRequest(std::string_view name) {
    return name == "levels-drawn";
}

Results runScenario(const std::string& name, const Setup& setup) {
    static const std::map<std::string, std::function<Results(const Setup&)>, std::less<>> scenarios{
        {"busiest", busiest},
        {"launch", launch},
        {"run", [](const Setup& s) { return run(s, false); }},
        {"run-drawn", [](const Setup& s) { return run(s, true); }},
        {"screens", [](const Setup& s) { return screens(s, false); }},
        {"screens-drawn", [](const Setup& s) { return screens(s, true); }},
        {"battle", [](const Setup& s) { return battle(s, false); }},
        {"battle-drawn", [](const Setup& s) { return battle(s, true); }},
        {"levels", [](const Setup& s) { return levels(s, false); }},
        {"levels-drawn", [](const Setup& s) { return levels(s, true); }},
    };
    return scenarios.at(name)(setup);
}

} // namespace ys
