#pragma once

#include "driver/bot/lane_choice.h"
#include "engine/core/math.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ys {

class ScriptedGame;

enum class PlayStyle {
    good, ///< buys the upgrades that it can pay for, steers for gain and uses its ultimate
    idle, ///< buys nothing and never steers
};

/// One level, from the touch that started it to the next start menu.
struct PlayedLevel {
    int level = 0;
    int frames = 0;
    int startYear = 0;
    int endYear = 0;
    float money = 0;          // the balance afterwards
    int upgrades = 0;         // bought before the run
    float trackSeconds = 0;   // from the start to the finish line, or to an earlier end
    float shotsPerSecond = 0; // at that point
    float endGameDistance = 0;
    bool wonPrize = false; // the end game's weapon
    bool wonDay = false;   // a calendar level's objectives
};

/// Plays the game by touch alone. It looks at the scene, but changes nothing in it, and never watches a video.
class Bot {
public:
    Bot(ScriptedGame& game, PlayStyle style) : _game(game), _style(style) {}

    // Each throws, saying where it was, when it gets stuck.
    /// Gets through loading, popups and tutorials until a touch would start the run.
    void reachStartMenu();
    /// From wherever it is, through one run, to the next start menu.
    PlayedLevel playLevel();
    /// The same; when it gets stuck, it first leaves a picture of where, unless `pictureOnFailure` is empty.
    PlayedLevel playLevel(const std::string& pictureOnFailure);
    /// From the start menu, or from within a run, to the end of that run.
    void playRun();

    /// Off, the style `good` plays with the upgrades that it has.
    bool buysUpgrades = true;
    /// Called many times a second during a run.
    std::function<void()> onGlance;

private:
    void buyUpgrades();
    void equipUltimate();
    void startRun();
    void noteProgress();
    void steer();
    void useUltimate();
    void liftFinger();
    /// Deals with whatever lies over the game, if anything does.
    bool answerInterface();
    [[noreturn]] void giveUp(const std::string& aim) const;

    ScriptedGame& _game;
    PlayStyle _style;
    LaneChooser _lanes;
    PlayedLevel _played;
    float _finishZ = 0;
    /// Where the steering finger is held.
    std::optional<Vec2> _finger;
};

} // namespace ys
