#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ys {

class ParticleSystem;

enum class EndGameType { Default };

/// Closes the track: pays the finish reward and starts the end game. Until then it destroys props that stray onto it.
class FinishLine : public Component {
public:
    void fields(Fields& f) override;

private:
    void onTriggerEnter(Collider& other) override;
    void startEndGame();

    EndGameType _endGameType = EndGameType::Default;
    std::vector<Handle<ParticleSystem>> _confetti;
    Handle<SceneObject> _banner; // goes at the crossing, as the rising camera would look through it
    bool _isTriggered = false;
};

/// Builds the section behind the finish line. Only calendar levels ask for another than the default one.
class EndGameController : public Component {
public:
    void fields(Fields& f) override;
    void createTheEndGame(Template<> section);

private:
    void onStart() override;

    Template<> _defaultEndGame;
    Template<> _emptyEndGame;
    Template<> _bossEndGame;
};

/// A wall that no shot breaks. It ends a run that would otherwise leave its section, such as one that passed the boss.
class EndGameDeadEnd : public Component {
    void onTriggerEnter(Collider& other) override;
};

/// The runner has run into something behind the finish line. Only the first call of a run counts.
void crashInEndGame();

} // namespace ys
