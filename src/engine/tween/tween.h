#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>
#include <optional>

namespace ys {

class Curve;
class Timeline;
struct Wait;

/// The object, component or data asset that a tween ends with: `this`, a reference or a handle. A tween on an empty
/// handle never plays.
struct TweenOwner {
    TweenOwner(const Object& object) : id(object.objectId()) {}
    TweenOwner(const Object* object) : id(object ? object->objectId() : ObjectId{}) {}
    template <class T>
    TweenOwner(const Handle<T>& handle) : id(handle.id()) {}

    ObjectId id;
};

enum class LoopType { Restart, Yoyo };

/// The count for Tween::loops that never ends.
inline constexpr int Forever = -1;

/// A handle to a running animation, sequence or delayed call. It is cheap to copy, need not be kept, and stays safe:
/// once the tween has ended or was killed it tests false and every call on it does nothing.
///
/// A tween plays from the next tween update, also on an inactive object, and ends without a callback when its target
/// or anything linked to it is destroyed. A callback that uses another object than the target needs `link`.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    // Settings. Make them before the tween plays or is put into a sequence.
    Tween ease(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween ease(const Curve& curve) const;
    Tween delay(float seconds) const; ///< Waits once, before the first loop.
    Tween loops(int count, LoopType type = LoopType::Restart) const;
    Tween unscaled(bool ignoreTimeScale = true) const;
    Tween scaled() const { return unscaled(false); }
    Tween timeScale(float factor) const;
    Tween keepAlive() const; ///< Stays after completing, to be rewound or restarted.
    Tween relative() const;  ///< The given end is added to the start.
    Tween link(TweenOwner owner) const;
    Tween target(TweenOwner target) const; ///< Links, and makes `killTweens(target)` and its kin find this tween.

    // Start values, which are applied at once. For tweens that lead from one value to another.
    Tween from() const; ///< Runs from the given end back to the present value.
    Tween from(float start) const;
    Tween from(Vec2 start) const;
    Tween from(Vec3 start) const;
    Tween from(Color start) const;

    // Callbacks; each replaces the earlier one of its kind.
    Tween onStart(Callback callback) const; ///< After the delay.
    Tween onUpdate(Callback callback) const;
    Tween onLoop(Callback callback) const; ///< At the end of every loop.
    Tween onComplete(Callback callback) const;
    Tween onRewind(Callback callback) const;
    Tween onKill(Callback callback) const; ///< Also after completing. The tween can still be rewound in it.

    // Control.
    void kill() const;            ///< Ends it where it is.
    void complete() const;        ///< Jumps to the end, running the callbacks on the way. Not for endless loops.
    void completeAndKill() const; ///< Also ends endless and kept tweens.
    void rewind() const;          ///< Back to the start values, and paused.
    void rewindAndKill() const;
    void restart() const;
    void pause() const;
    void play() const;

    bool isActive() const; ///< Not killed yet.
    bool isPlaying() const;
    bool isComplete() const; ///< Stands at its end: true only in its last callbacks or with keepAlive.
    bool isOver() const { return !isActive() || isComplete(); } ///< What `co_await tween` waits for.
    float duration() const;                                     ///< Seconds of all loops, without the delay.
    float elapsed() const;
    /// What it leads will hold after `seconds` more of its clock, if it plays on undisturbed; worked out without
    /// playing. A value, position or colour comes as four numbers; a sequence answers with its tweens' last write, as
    /// for tweens of one property one after another. Empty for a tween inside a sequence, and for rotations, paths,
    /// punches and shakes.
    std::optional<Vec4> valueIn(float seconds) const;
    explicit operator bool() const { return isActive(); }
    Wait operator co_await() const;

protected:
    std::shared_ptr<Timeline> timeline() const;

private:
    friend class Sequence;
    template <class Change>
    Tween with(Change change) const;

    std::weak_ptr<Timeline> _timeline;
};

/// Tweens, pauses and calls on one timeline. A tween that is put in gives up its own clock; its delay counts as a gap
/// before it. An empty sequence completes at the next update.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence append(const Tween& tween) const; ///< After everything so far.
    Sequence join(const Tween& tween) const;   ///< Together with what was appended last.
    Sequence insert(float seconds, const Tween& tween) const;
    Sequence appendInterval(float seconds) const;
    Sequence appendCallback(Callback callback) const;
    Sequence insertCallback(float seconds, Callback callback) const;

    // The usual settings again, so that a chain stays a Sequence.
    Sequence ease(Ease ease) const { return same(Tween::ease(ease)); }
    Sequence ease(const Curve& curve) const { return same(Tween::ease(curve)); }
    Sequence delay(float seconds) const { return same(Tween::delay(seconds)); }
    Sequence loops(int count, LoopType type = LoopType::Restart) const { return same(Tween::loops(count, type)); }
    Sequence unscaled(bool ignoreTimeScale = true) const { return same(Tween::unscaled(ignoreTimeScale)); }
    Sequence timeScale(float factor) const { return same(Tween::timeScale(factor)); }
    Sequence keepAlive() const { return same(Tween::keepAlive()); }
    Sequence link(TweenOwner owner) const { return same(Tween::link(owner)); }
    Sequence target(TweenOwner target) const { return same(Tween::target(target)); }
    Sequence onStart(Callback callback) const { return same(Tween::onStart(std::move(callback))); }
    Sequence onUpdate(Callback callback) const { return same(Tween::onUpdate(std::move(callback))); }
    Sequence onComplete(Callback callback) const { return same(Tween::onComplete(std::move(callback))); }
    Sequence onKill(Callback callback) const { return same(Tween::onKill(std::move(callback))); }

private:
    Sequence same(const Tween&) const { return *this; }
};

/// A new, empty sequence that ends with `owner`.
Sequence sequence(TweenOwner owner);
Sequence unlinkedSequence();

/// Calls back after `seconds` of real time (`.scaled()` for game time) unless `owner` is destroyed first.
/// 0 seconds means the next tween update, never at once.
Tween delayedCall(TweenOwner owner, float seconds, Tween::Callback callback);
/// A delayed call that outlives whoever made it: capture handles and values only.
Tween unlinkedDelayedCall(float seconds, Tween::Callback callback);

/// Hands `apply` a value that runs from `from` to `to`, for as long as `owner` exists.
Tween tweenValue(TweenOwner owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween tweenValue(TweenOwner owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> apply);
Tween tweenValue(TweenOwner owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply);
Tween tweenValue(TweenOwner owner, Color from, Color to, float seconds, std::function<void(Color)> apply);

/// Leads a property of `target` from the value that `get` gives when the delay is over to `to`.
Tween tweenProperty(TweenOwner target, std::function<float()> get, std::function<void(float)> set, float to,
                    float seconds);
Tween tweenProperty(TweenOwner target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                    float seconds);
Tween tweenProperty(TweenOwner target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                    float seconds);
Tween tweenProperty(TweenOwner target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                    float seconds);

// These act on every tween that animates `target`, except those inside a sequence. Sequences, value tweens and
// delayed calls have no target unless one was set.
void killTweens(TweenOwner target);
void completeAndKillTweens(TweenOwner target);
void rewindTweens(TweenOwner target);
void restartTweens(TweenOwner target);
bool isTweening(TweenOwner target);

/// Ends every tween without a callback.
void killAllTweens();
int activeTweenCount();
/// Makes room for this many tweens and sequences at once, so that busy screens do not grow the tables during play.
void reserveTweens(int count);

} // namespace ys
