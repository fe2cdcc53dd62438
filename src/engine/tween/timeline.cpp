/*
 * Moves tweens and sequences along their clocks in the tween phase. A step goes from updateAll
 * through advance, which spends the delay, to seekForward, which fires the callbacks and asks show
 * for a place in the current loop. show hands the eased progress to a motion or sends the children
 * of a sequence to the matching time, so children follow their parent's clock. User callbacks may
 * change everything, so the moving code compares _interruptions before and after them and stops
 * when kill, rewind or complete has raised it. Forecasts use the same place arithmetic but apply
 * nothing.
 */
#include "engine/tween/timeline.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"

#include <algorithm>
#include <limits>

namespace ys {
namespace {

/// Seconds. Frame times that add up to a duration must reach it although they are rounded.
constexpr double Tolerance = 1e-6;

struct TweenSystem : System {
    void run(Phase phase) override {
        if (phase == Phase::Tweens) Timeline::updateAll();
    }

    // Tween handles hold only weak pointers, so a timeline dropped from this list goes away unless
    // a sequence holds it.
    std::vector<std::shared_ptr<Timeline>> timelines;
};

} // namespace

std::vector<std::shared_ptr<Timeline>>& Timeline::all() {
    return systemOf<TweenSystem>().timelines;
}

// A negative duration counts as zero. The timeline is listed at once but first moves in updateAll,
// which leaves the caller time to set ease, delay and callbacks.
std::shared_ptr<Timeline> Timeline::create(float seconds, std::unique_ptr<Motion> motion) {
    auto timeline = std::make_shared<Timeline>();
    timeline->loopSeconds = seconds > 0 ? seconds : 0;
    timeline->motion = std::move(motion);
    all().push_back(timeline);
    return timeline;
}

void Timeline::updateAll() {
    auto& timelines = all();
    // Timelines that callbacks add wait for the next update.
    for (size_t i = 0, count = timelines.size(); i < count; ++i) {
        // A reference to the object, not to its slot, because a callback may add timelines and
        // make the vector reallocate.
        Timeline& timeline = *timelines[i];
        // Its sequence moves it; advancing it here as well would count its time twice.
        if (timeline._nested) continue;
        if (!timeline.isAlive())
            timeline.discard();
        else if (!timeline.paused && !timeline._complete)
            timeline.advance(timeline.unscaled ? Time::unscaledDelta() : Time::delta());
    }
    // Removal waits for the end of the loop, so that indexes stay valid while callbacks run.
    // Nested timelines live on in their sequence.
    std::erase_if(timelines, [](const auto& timeline) { return timeline->_dead || timeline->_nested; });
}

bool Timeline::isAlive() const {
    return !_dead && std::all_of(links.begin(), links.end(), [](const auto& link) { return link.alive(); });
}

// A child asks its chain of parents, so only the outermost paused flag counts and its own is
// ignored.
bool Timeline::isPlaying() const {
    if (_complete || !isAlive()) return false;
    const auto parent = _parent.lock();
    return parent ? parent->isPlaying() : !paused;
}

double Timeline::totalSeconds() const {
    return loops == Forever ? std::numeric_limits<double>::infinity() : loopSeconds * loops;
}

// Takes the child over for good. Delay and length are read here, so they must be set before. A
// child of 1 second with delay 0.5 and two loops, inserted at 2, starts at 2.5 and stretches the
// sequence to at least 4.5.
void Timeline::insert(double seconds, const std::shared_ptr<Timeline>& child) {
    if (child->_nested || child.get() == this) return;
    child->_nested = true;
    child->_parent = weak_from_this();
    if (child->loops == Forever) child->loops = 1; // a sequence must have an end
    const double start = seconds + child->delay;
    // Equal starts keep their order of insertion, which decides whose write shows last.
    const auto later = std::find_if(_children.begin(), _children.end(), [&](auto& c) { return c.start > start; });
    _children.insert(later, {start, child});
    loopSeconds = std::max(loopSeconds, start + child->totalSeconds());
}

// Begins the motion now instead of when play starts, so the start value already shows during a
// delay. Clearing _begun makes the motion read its start again even if it had begun.
void Timeline::startFrom(std::optional<Vec4> start) {
    if (!motion) return;
    motion->startFrom(start);
    _begun = false;
    begin();
    motion->apply(0);
}

void Timeline::begin() {
    if (!_begun && motion) motion->begin();
    _begun = true;
}

// What a frame overshoots the delay by goes into the play: with a delay of 0.5, 0.48 waited and a
// step of 0.05, play starts 0.03 in. timeScale stretches the delay too.
void Timeline::advance(float seconds) {
    double step = double(seconds) * timeScale;
    if (_time < 0 && _waited < delay) {
        _waited += step;
        if (_waited < delay - Tolerance) return;
        step = std::max(0.0, _waited - delay);
    }
    if (seekForward(elapsed() + step) && _complete && !keepAlive) kill();
}

// Counts from zero and stops at the last loop. A length of zero cannot be divided by, so a finite
// timeline is then in its last loop and an endless one in loop 0.
int Timeline::loopAt(double time) const {
    const double last = loops == Forever ? std::numeric_limits<int>::max() : loops - 1;
    if (loopSeconds <= 0) return loops == Forever ? 0 : loops - 1;
    return static_cast<int>(std::clamp(time / loopSeconds, 0.0, last));
}

// Visits each loop end on the way, however long the frame. With three loops of 1 second, going
// from 0.9 to 2.3 shows the ends of loops 0 and 1, calls onLoop after each, then shows 0.3 of loop
// 2.
bool Timeline::seekForward(double time) {
    if (_time < 0) {
        // Set before the callback, or completing the tween from within onStart would start it a
        // second time.
        _time = 0;
        if (!call(onStart)) return false;
        begin();
    }
    const bool atEnd = time >= totalSeconds() - Tolerance;
    _time = atEnd ? totalSeconds() : time;

    const auto [loop, timeInLoop] = loopAndTimeAt(_time);
    while (_loop < loop) {
        if (!show(loopSeconds, _loop)) return false;
        ++_loop;
        if (!call(onLoop)) return false;
        // Puts the children at rest so that they start afresh. Yoyo leaves them at the end, and
        // the next loop plays them backwards.
        if (loopType == LoopType::Restart) showChildren(-1);
    }
    if (!show(timeInLoop, loop) || !call(onUpdate)) return false;
    if (!atEnd) return true;
    _complete = true;
    return call(onLoop) && call(onComplete);
}

// Applies values but fires no user callback. A negative time means rest: onStart will fire again,
// but _begun stays set, so the motion keeps the start value it has read.
void Timeline::seekBack(double time) {
    if (_time < 0 || time >= _time) return;
    _time = time;
    _complete = false;
    _loop = time < 0 ? 0 : loopAt(time);
    show(time < 0 ? -1 : time - _loop * loopSeconds, _loop);
}

std::pair<int, double> Timeline::loopAndTimeAt(double time) const {
    const bool atEnd = time >= totalSeconds() - Tolerance;
    const int loop = atEnd ? loops - 1 : loopAt(time);
    return {loop, atEnd ? loopSeconds : time - loop * loopSeconds};
}

// Yoyo mirrors odd loops: 0.5 seconds into the second loop of 2 seconds is a share of 0.25,
// mirrored to 0.75. A backward loop that arrives at its start gives -1, since at 0 a child that
// starts there would still count as started.
Timeline::Place Timeline::placeAt(double timeInLoop, int loop) const {
    double share = timeInLoop < 0 ? 0 : timeInLoop >= loopSeconds ? 1 : timeInLoop / loopSeconds;
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    if (backwards) share = 1 - share;
    const float progress = customEase ? customEase(float(share)) : eased(ease, float(share), overshoot);
    const bool atRest = timeInLoop < 0 || (backwards && share <= 0);
    return {progress, atRest ? -1 : loopSeconds * (ease == Ease::Linear && !customEase ? share : progress)};
}

bool Timeline::show(double timeInLoop, int loop) {
    const Place place = placeAt(timeInLoop, loop);
    if (motion) return call([this, progress = place.progress] { motion->apply(progress); });
    return showChildren(place.childTime);
}

// Each child gets the time relative to its own start. Going back this may be negative, which puts
// the child at rest.
bool Timeline::showChildren(double time) {
    const unsigned interruptions = _interruptions;
    const bool forward = time >= _childTime;
    _childTime = time;
    for (size_t i = 0; i < _children.size(); ++i) {
        // Going back, the earliest tween of a property must write last.
        const auto [start, child] = _children[forward ? i : _children.size() - 1 - i];
        if (!child->isAlive()) continue;
        if (!forward)
            child->seekBack(time - start);
        else if (!child->_complete && time >= start - Tolerance)
            child->seekForward(std::max(0.0, time - start));
        // A child's callback may have killed or moved this sequence, and going on would overwrite
        // what it did.
        if (interruptions != _interruptions || !isAlive()) return false;
    }
    return true;
}

bool Timeline::call(const Tween::Callback& callback) {
    if (!callback) return true;
    // Being alive is not enough to go on: a rewind inside the callback leaves the timeline alive
    // but elsewhere.
    const unsigned interruptions = _interruptions;
    safely(Tween::Callback(callback)); // a copy, since the callback may replace itself
    return interruptions == _interruptions && isAlive();
}

// An endless timeline has no end to go to. Raising the counter first stops a seek that is still
// under way when a callback calls this.
void Timeline::complete() {
    if (_complete || loops == Forever) return;
    ++_interruptions;
    if (seekForward(totalSeconds()) && !keepAlive) kill();
}

// Leaves the timeline paused with its whole delay ahead. onRewind stays silent if play had not
// started.
void Timeline::rewind() {
    ++_interruptions;
    const bool hadStarted = _time >= 0;
    paused = true;
    _waited = 0;
    seekBack(-1);
    if (hadStarted) call(onRewind);
}

// The timeline is still alive during onKill, and _dying keeps a kill from inside that callback
// from running this again. Living children get their own onKill before discard ends the whole
// tree.
void Timeline::kill() {
    if (_dying) return;
    _dying = true;
    call(onKill);
    for (size_t i = 0; i < _children.size() && isAlive(); ++i)
        if (const auto child = _children[i].timeline; child->isAlive()) child->kill();
    discard();
}

void Timeline::discard() {
    _dead = true;
    ++_interruptions;
    for (Child& child : _children) child.timeline->discard();
}

// A nested timeline gives no answer, as its time comes from its sequence. A paused or completed
// one is read where it stands.
std::optional<Vec4> Timeline::forecast(double seconds) const {
    if (_nested || !isAlive()) return std::nullopt;
    // As `advance` would count it.
    double time = _time;
    if (!paused && !_complete) {
        const double step = std::max(seconds, 0.0) * timeScale;
        if (_time >= 0)
            time = _time + step;
        else if (_waited + step >= delay - Tolerance)
            time = std::max(0.0, _waited + step - delay);
    }
    return valueAt(time, false, present());
}

std::optional<Vec4> Timeline::present() const {
    if (motion) return motion->present();
    return _children.empty() ? std::nullopt : _children.front().timeline->present();
}

// begunAt stands in for the start value only until the motion has read its own.
std::optional<Vec4> Timeline::valueAt(double time, bool rewound, std::optional<Vec4> begunAt) const {
    if (time < 0 && !rewound && !_begun) return begunAt;
    const auto [loop, timeInLoop] = time < 0 ? std::pair(0, -1.0) : loopAndTimeAt(time);
    const Place place = placeAt(timeInLoop, loop);
    if (motion) {
        if (_begun) return motion->valueAt(place.progress, std::nullopt);
        return begunAt ? motion->valueAt(place.progress, begunAt) : std::nullopt;
    }
    return childrenValueAt(place.childTime, rewound || loop > 0 || time < 0, _children.size(), begunAt);
}

// Finds the child with the latest write and asks only that one. With A from 0 to 2 and B from 1 to
// 1.5, both write at 1.2 and B wins as the later child; at 3, A wins because it wrote until 2.
std::optional<Vec4> Timeline::childrenValueAt(double time, bool rewound, size_t count,
                                              std::optional<Vec4> begunAt) const {
    // Each child writes from its start until it completes, in the order of their starts: the last write shows.
    std::optional<size_t> last;
    double lastWrite = -std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < count && time >= _children[i].start - Tolerance; ++i) {
        const auto& [start, child] = _children[i];
        const double write = std::min(time, start + child->totalSeconds());
        if (child->isAlive() && write >= lastWrite) {
            last = i;
            lastWrite = write;
        }
    }
    // A child that has not begun yet will read its start from what those before it leave.
    const auto startOf = [&](size_t i) {
        // Looks only at children before i, so the recursion ends at the first child.
        return _children[i].timeline->_begun ? begunAt : childrenValueAt(_children[i].start, false, i, begunAt);
    };
    if (last)
        return _children[*last].timeline->valueAt(std::max(0.0, time - _children[*last].start), rewound,
                                                  startOf(*last));
    // At rest. After a rewind, the first child has put its start back last.
    for (size_t i = 0; i < count && rewound; ++i)
        if (_children[i].timeline->isAlive()) return _children[i].timeline->valueAt(-1, true, startOf(i));
    return begunAt;
}

Tween startMotion(TweenOwner target, float seconds, std::unique_ptr<Motion> motion) {
    return Tween(Timeline::create(seconds, std::move(motion))).target(target);
}

} // namespace ys
