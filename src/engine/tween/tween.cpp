/*
 * Gives callers handles to timelines and builds sequences and delayed calls from them. A Tween
 * holds only a weak pointer, and its setters and commands go through with, which skips a timeline
 * that is gone or has ended and returns the handle for chaining. Sequences hand their children to
 * Timeline::insert at a position kept in lastAppend. The functions at the end work on the shared
 * list of timelines, most of them by target, and leave nested ones to their sequences.
 */
#include "engine/tween/tween.h"

#include "engine/core/curve.h"
#include "engine/routines/routine.h"
#include "engine/tween/timeline.h"

#include <algorithm>

namespace ys {
namespace {

// Goes by index up to the count at the start, because an action may run callbacks that add
// timelines. Matches the target only, so a tween merely linked to the object is not found.
template <class Action>
void forTweensOf(TweenOwner target, Action action) {
    auto& timelines = Timeline::all();
    for (size_t i = 0, count = timelines.size(); i < count; ++i)
        if (timelines[i]->target == target.id && !timelines[i]->isNested()) action(Tween(timelines[i]));
}

} // namespace

// An ended timeline may stay in the list until the next update, so a successful lock is not
// enough.
std::shared_ptr<Timeline> Tween::timeline() const {
    auto timeline = _timeline.lock();
    return timeline && timeline->isAlive() ? timeline : nullptr;
}

template <class Change>
Tween Tween::with(Change change) const {
    const Tween result = *this; // a callback may overwrite the variable that holds this handle
    // The shared pointer keeps the timeline in existence during the change, even if a callback
    // drops it elsewhere.
    if (const auto alive = timeline()) change(*alive);
    return result;
}

Tween Tween::ease(Ease ease, float overshoot) const {
    return with([&](Timeline& t) {
        t.ease = ease;
        t.overshoot = overshoot;
        // Must be cleared, since a custom ease takes precedence over the named one.
        t.customEase = nullptr;
    });
}

// Stretches the share over the curve's length: for a curve of 2 seconds, a share of 0.25 is read
// at 0.5. An empty curve acts as linear.
Tween Tween::ease(const Curve& curve) const {
    return with([&](Timeline& t) {
        t.customEase = [curve](float share) {
            return curve.empty() ? share : curve.evaluate(share * curve.duration());
        };
    });
}

// Any negative count means endless, and 0 becomes 1. Set it before joining a sequence, which reads
// the length at that moment.
Tween Tween::loops(int count, LoopType type) const {
    return with([&](Timeline& t) {
        t.loops = count < 0 ? Forever : std::max(count, 1);
        t.loopType = type;
    });
}

Tween Tween::delay(float seconds) const {
    return with([&](Timeline& t) { t.delay = std::max(seconds, 0.0f); });
}

Tween Tween::unscaled(bool ignoreTimeScale) const {
    return with([&](Timeline& t) { t.unscaled = ignoreTimeScale; });
}

// A negative factor becomes 0, which holds the tween still. Inside a sequence the factor has no
// effect, because only the outermost timeline advances by itself.
Tween Tween::timeScale(float factor) const {
    return with([&](Timeline& t) { t.timeScale = std::max(factor, 0.0f); });
}

// Without this, completion kills the timeline, and it can no longer be rewound or restarted.
Tween Tween::keepAlive() const {
    return with([&](Timeline& t) { t.keepAlive = true; });
}

// Rotation and Jump look at this when they begin, so call it before the tween starts and before
// from, which begins the motion at once.
Tween Tween::relative() const {
    return with([&](Timeline& t) {
        if (t.motion) t.motion->makeRelative();
    });
}

// Links add up, and the tween ends as soon as one of the owners is gone.
Tween Tween::link(TweenOwner owner) const {
    return with([&](Timeline& t) { t.links.push_back(owner.id); });
}

// Replaces an earlier target but keeps the link to it.
Tween Tween::target(TweenOwner target) const {
    return link(target).with([&](Timeline& t) { t.target = target.id; });
}

Tween Tween::from() const {
    return with([&](Timeline& t) { t.startFrom(std::nullopt); });
}

Tween Tween::from(float start) const {
    return with([&](Timeline& t) { t.startFrom(Vec4(start)); });
}

Tween Tween::from(Vec2 start) const {
    return with([&](Timeline& t) { t.startFrom(Vec4(start, 0, 0)); });
}

Tween Tween::from(Vec3 start) const {
    return with([&](Timeline& t) { t.startFrom(Vec4(start, 0)); });
}

Tween Tween::from(Color start) const {
    return with([&](Timeline& t) { t.startFrom(Vec4(start.r, start.g, start.b, start.a)); });
}

Tween Tween::onStart(Callback callback) const {
    return with([&](Timeline& t) { t.onStart = std::move(callback); });
}

Tween Tween::onUpdate(Callback callback) const {
    return with([&](Timeline& t) { t.onUpdate = std::move(callback); });
}

Tween Tween::onLoop(Callback callback) const {
    return with([&](Timeline& t) { t.onLoop = std::move(callback); });
}

Tween Tween::onComplete(Callback callback) const {
    return with([&](Timeline& t) { t.onComplete = std::move(callback); });
}

Tween Tween::onRewind(Callback callback) const {
    return with([&](Timeline& t) { t.onRewind = std::move(callback); });
}

Tween Tween::onKill(Callback callback) const {
    return with([&](Timeline& t) { t.onKill = std::move(callback); });
}

void Tween::kill() const {
    with([](Timeline& t) { t.kill(); });
}

void Tween::complete() const {
    with([](Timeline& t) { t.complete(); });
}

// complete leaves the timeline alive if it is endless, already complete or set to stay, so the
// kill has to be asked for separately.
void Tween::completeAndKill() const {
    with([](Timeline& t) {
        t.complete();
        if (t.isAlive()) t.kill();
    });
}

void Tween::rewind() const {
    with([](Timeline& t) { t.rewind(); });
}

void Tween::rewindAndKill() const {
    with([](Timeline& t) {
        t.rewind();
        // A callback during the rewind may have killed it already.
        if (t.isAlive()) t.kill();
    });
}

void Tween::restart() const {
    with([](Timeline& t) {
        t.rewind();
        // Comes after the rewind, which pauses the timeline.
        t.paused = false;
    });
}

void Tween::pause() const {
    with([](Timeline& t) { t.paused = true; });
}

void Tween::play() const {
    with([](Timeline& t) { t.paused = false; });
}

bool Tween::isActive() const {
    return timeline() != nullptr;
}

bool Tween::isPlaying() const {
    const auto t = timeline();
    return t && t->isPlaying();
}

bool Tween::isComplete() const {
    const auto t = timeline();
    return t && t->isComplete();
}

// Includes all loops but not the delay; an endless tween gives infinity.
float Tween::duration() const {
    const auto t = timeline();
    return t ? float(t->totalSeconds()) : 0;
}

float Tween::elapsed() const {
    const auto t = timeline();
    return t ? float(t->elapsed()) : 0;
}

std::optional<Vec4> Tween::valueIn(float seconds) const {
    const auto t = timeline();
    return t ? t->forecast(seconds) : std::nullopt;
}

Wait Tween::operator co_await() const {
    // The condition keeps its own copy of the handle, so awaiting a temporary Tween works.
    return until([tween = *this] { return tween.isOver(); });
}

// Moves lastAppend to the present end first. After appending 2 seconds and joining 3, both start
// at 0 and the next append starts at 3.
Sequence Sequence::append(const Tween& tween) const {
    with([](Timeline& t) { t.lastAppend = t.loopSeconds; });
    return join(tween);
}

Sequence Sequence::join(const Tween& tween) const {
    if (const auto child = tween.timeline()) with([&](Timeline& t) { t.insert(t.lastAppend, child); });
    return *this;
}

// Leaves lastAppend alone, so a later join still lines up with the last appended tween.
Sequence Sequence::insert(float seconds, const Tween& tween) const {
    if (const auto child = tween.timeline()) with([&](Timeline& t) { t.insert(std::max(seconds, 0.0f), child); });
    return *this;
}

// lastAppend takes the end before the pause. With a length of 2 and an interval of 1, a join then
// starts at 2 and an append at 3.
Sequence Sequence::appendInterval(float seconds) const {
    return same(with([&](Timeline& t) {
        t.lastAppend = t.loopSeconds;
        t.loopSeconds += std::max(seconds, 0.0f);
    }));
}

Sequence Sequence::appendCallback(Callback callback) const {
    // Checked first because a delayed call is listed as soon as it is created: without a living
    // sequence to take it, it would fire by itself.
    return isActive() ? append(unlinkedDelayedCall(0, std::move(callback))) : *this;
}

Sequence Sequence::insertCallback(float seconds, Callback callback) const {
    return isActive() ? insert(seconds, unlinkedDelayedCall(0, std::move(callback))) : *this;
}

Sequence unlinkedSequence() {
    // Starts with no length and grows with each child. Linear, since the default ease would bend
    // the time that the children see.
    return Sequence(Timeline::create(0)).ease(Ease::Linear);
}

Sequence sequence(TweenOwner owner) {
    return unlinkedSequence().link(owner);
}

// A timeline without a motion, whose completion is the call. Even with 0 seconds it waits for a
// tween update. It ignores the time scale, unless a sequence takes it over and drives it.
Tween unlinkedDelayedCall(float seconds, Tween::Callback callback) {
    return Tween(Timeline::create(seconds)).unscaled().onComplete(std::move(callback));
}

Tween delayedCall(TweenOwner owner, float seconds, Tween::Callback callback) {
    return unlinkedDelayedCall(seconds, std::move(callback)).link(owner);
}

void killTweens(TweenOwner target) {
    forTweensOf(target, [](const Tween& tween) { tween.kill(); });
}

void completeAndKillTweens(TweenOwner target) {
    forTweensOf(target, [](const Tween& tween) { tween.completeAndKill(); });
}

void rewindTweens(TweenOwner target) {
    // Newest first, so that the start value of the oldest is what remains.
    std::vector<Tween> tweens;
    // Collected before the first rewind, since the list can only be walked oldest first.
    forTweensOf(target, [&](const Tween& tween) { tweens.push_back(tween); });
    std::for_each(tweens.rbegin(), tweens.rend(), [](const Tween& tween) { tween.rewind(); });
}

void restartTweens(TweenOwner target) {
    forTweensOf(target, [](const Tween& tween) { tween.restart(); });
}

// A tween that is still waiting out its delay counts; a paused or completed one does not.
bool isTweening(TweenOwner target) {
    bool playing = false;
    forTweensOf(target, [&](const Tween& tween) { playing |= tween.isPlaying(); });
    return playing;
}

void killAllTweens() {
    // discard runs no callbacks, so the list cannot change during this loop. The next update
    // removes the entries.
    for (const auto& timeline : Timeline::all()) timeline->discard();
}

void reserveTweens(int count) {
    // A negative count would turn into a huge size.
    Timeline::all().reserve(std::size_t(std::max(count, 0)));
}

// A sequence counts as one, whatever it holds, and paused tweens count too.
int activeTweenCount() {
    return int(std::ranges::count_if(Timeline::all(), [](const auto& t) { return t->isAlive() && !t->isNested(); }));
}

} // namespace ys
