/*
 * Drives a villager from two sides: the building area's state decides between alive and dead, and
 * a patrol routine moves the living figure from waypoint to waypoint. InitializeBindings must run
 * before anything is animated, since it finds the route and the animator. Changes of state and
 * re-enabling both go through resume, which stops the old patrol before it starts another. The
 * route keeps the progress, so an interrupted patrol heads for the same target again.
 */
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/events/events.h"
#include "meta/building/building_area.h"
#include "meta/building/building_area_prop.h"
#include "meta/villagers/npc_waypoint_controller.h"

namespace ys {

/// A villager, who strolls along a route and falls when a shot damages the area. Only the figure (the object with the
/// animator) moves; the route beside it stays in place.
class SettlementNPC : public BuildingAreaProp {
public:
    enum class NPCState { None, Alive, Dead };

    void fields(Fields& f) override {
        BuildingAreaProp::fields(f);
        f("_speed", _speed)("_angularSpeed", _angularSpeed)("_standingAngularSpeed", _standingAngularSpeed);
    }

    void InitializeBindings(BuildingArea& area) override;

private:
    void onEnable() override;
    void onDisable() override;
    void setAreaState(Handle<BuildingArea> area);
    void makeAlive();
    void makeDead();
    void resume();
    void playAnimaton(AnimatorId state);
    SceneObject& figure() const { return _animator->object(); }

    Routine C_PatrolWaypoint();
    Routine C_MoveToTarget(Handle<Waypoint> target);
    Routine C_Turn(Quat targetRotation);
    Routine C_IdleStateAnimations();

    float _speed = 1;                 // units a second
    float _angularSpeed = 45;         // degrees a second, while walking
    float _standingAngularSpeed = 45; // and on the spot
    Handle<NPCWaypointController> _waypointController;
    Handle<Animator> _animator;
    NPCState _npcState = NPCState::None;
    RoutineHandle _patrolCoroutine;
};

REGISTER(SettlementNPC);

void SettlementNPC::InitializeBindings(BuildingArea& area) {
    BuildingAreaProp::InitializeBindings(area);
    _waypointController = getComponentInChildren<NPCWaypointController>();
    _animator = getComponentInChildren<Animator>();
    // Puts the route back to its first waypoint, to match the figure, which is placed there next.
    _waypointController->setupWaypoints();
    figure().setPosition(_waypointController->currentWaypoint()->point());
    figure().setRotation(_waypointController->currentWaypoint()->rotation());
    // Forgetting the old state makes setAreaState see a change, so that the patrol starts afresh
    // even if the villager was alive before.
    _npcState = NPCState::None;
    setAreaState(area);
}

void SettlementNPC::onEnable() {
    addListener(Events::ON_META_BATTLE_AREA_DAMAGE, &SettlementNPC::setAreaState);
    // The routines ended with onDisable, so the patrol or the death pose has to be taken up again
    // here.
    resume();
}

void SettlementNPC::onDisable() {
    stopAllRoutines();
    removeAllListeners();
}

void SettlementNPC::setAreaState(Handle<BuildingArea> area) {
    // The event is heard for other areas too.
    if (area != ParentArea) return;
    if (area->State() == BuildingAreaState::Damaged)
        makeDead();
    else
        makeAlive();
}

void SettlementNPC::makeAlive() {
    // The state is stored even while the villager is disabled, and onEnable acts on it later. A
    // repeated report of the same state changes nothing, so it does not restart a patrol under
    // way.
    if (std::exchange(_npcState, NPCState::Alive) != NPCState::Alive && activeAndEnabled()) resume();
}

void SettlementNPC::makeDead() {
    if (std::exchange(_npcState, NPCState::Dead) != NPCState::Dead && activeAndEnabled()) resume();
}

/// Takes up what its state calls for. Every battle switches the player's own villagers off for a while.
void SettlementNPC::resume() {
    _patrolCoroutine.stop();
    // Enabled before InitializeBindings: there may be no animator yet.
    if (_npcState == NPCState::None) return;
    playAnimaton(_npcState == NPCState::Dead ? "dead" : "idle");
    if (_npcState == NPCState::Alive) _patrolCoroutine = start(C_PatrolWaypoint());
}

void SettlementNPC::playAnimaton(AnimatorId state) {
    // Asking for the state already playing would otherwise fade it into itself and start it over.
    if (!_animator->isInState(state)) _animator->crossFade(state, 0.15f);
}

// Does not end by itself; resume or onDisable stops it. The route moves on only after the walk,
// the turn and the idling, so a stop during any of them leaves the target as it was.
Routine SettlementNPC::C_PatrolWaypoint() {
    if (_waypointController->currentWaypoint()->standStill()) co_await C_IdleStateAnimations();
    while (true) {
        const auto target = _waypointController->targetWaypoint();
        co_await C_MoveToTarget(target);
        if (target->standStill()) {
            co_await C_Turn(target->rotation());
            co_await C_IdleStateAnimations();
        }
        _waypointController->replaceCurrentWaypointWithTarget();
    }
}

/// Takes at least one frame, so that a route that leads nowhere cannot hang the game.
Routine SettlementNPC::C_MoveToTarget(Handle<Waypoint> target) {
    constexpr float positionalThreshold = 0.001f;
    playAnimaton("walk");
    const Vec3 way = target->point() - figure().position();
    // A way of almost no length has no direction to look in, so the figure keeps its rotation.
    const Quat goal = glm::length(way) > positionalThreshold ? lookRotation(way) : figure().rotation();
    do {
        co_await nextFrame();
        // Turning and walking go on together, and the path stays straight whatever way the figure
        // faces. At the default speeds a quarter turn takes 2 s, that is 2 units of the way; a
        // shorter leg ends before the turn does.
        figure().setRotation(rotateTowards(figure().rotation(), goal, _angularSpeed * Time::delta()));
        figure().setPosition(moveTowards(figure().position(), target->point(), _speed * Time::delta()));
    } while (glm::distance(figure().position(), target->point()) > positionalThreshold);
    // Removes the last remainder, so that it does not add up over the rounds.
    figure().setPosition(target->point());
}

Routine SettlementNPC::C_Turn(Quat targetRotation) {
    playAnimaton("idle");
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // lets the turn end within about 0.16 degrees of the goal.
    while (std::abs(glm::dot(figure().rotation(), targetRotation)) <= 0.999999f) {
        figure().setRotation(rotateTowards(figure().rotation(), targetRotation, _standingAngularSpeed * Time::delta()));
        co_await nextFrame();
    }
}

Routine SettlementNPC::C_IdleStateAnimations() {
    for (int passes = Random::range(1, 5); passes > 0; --passes) {
        const float duration = Random::range(2.f, 4.f);
        playAnimaton(Random::range(0, 2) == 0 ? "idle" : "idle_turnaround");
        co_await seconds(duration);
    }
}

} // namespace ys
