#pragma once

#include "engine/tween/tween.h"

#include <optional>
#include <vector>

namespace ys {

/// What a tween changes. Timeline decides when and how far.
class Motion {
public:
    virtual ~Motion() = default;

    /// Reads the start values; called once, before the first `apply`.
    virtual void begin() {}
    /// Shows the given share of the way, which an ease may take outside 0 to 1.
    virtual void apply(float progress) = 0;
    virtual void makeRelative() {}
    /// Sets the start value; without one, the end becomes the start and the present value the end.
    virtual void startFrom(std::optional<Vec4>) {}

    // For forecasts; motions that cannot say without moving (rotations, paths, shakes) answer nothing.
    /// What the target holds now.
    virtual std::optional<Vec4> present() const { return std::nullopt; }
    /// What `apply(progress)` would show. `begunAt` is given until `begin`: what the target will hold then.
    virtual std::optional<Vec4> valueAt(float /*progress*/, std::optional<Vec4> /*begunAt*/) const {
        return std::nullopt;
    }
};

/// The state behind a Tween: a clock with delay and loops that drives either one motion or the timelines of a
/// sequence. Any callback may kill, rewind or restart it, so it checks after each one whether to go on.
class Timeline : public std::enable_shared_from_this<Timeline> {
public:
    /// Starts a timeline at the next tween update.
    static std::shared_ptr<Timeline> create(float seconds, std::unique_ptr<Motion> motion = nullptr);
    /// The timelines outside sequences, oldest first; dead ones are dropped at the next update.
    static std::vector<std::shared_ptr<Timeline>>& all();
    static void updateAll();

    bool isAlive() const;
    bool isComplete() const { return _complete; }
    bool isNested() const { return _nested; }
    bool isPlaying() const;
    double totalSeconds() const;
    double elapsed() const { return _time < 0 ? 0 : _time; }
    /// What it leads will hold after `seconds` more of its own clock, if it plays on undisturbed. Computed, not played.
    std::optional<Vec4> forecast(double seconds) const;

    void insert(double seconds, const std::shared_ptr<Timeline>& child);
    void startFrom(std::optional<Vec4> start);
    void complete();
    void rewind();
    void kill();
    void discard(); ///< Ends it without a callback.

    std::unique_ptr<Motion> motion;
    ObjectId target;
    std::vector<ObjectId> links;
    double loopSeconds = 0;
    double lastAppend = 0; ///< Where `join` puts its tween.
    float delay = 0;
    float timeScale = 1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = DefaultOvershoot;
    std::function<float(float)> customEase;
    bool unscaled = false;
    bool keepAlive = false;
    bool paused = false;
    Tween::Callback onStart, onUpdate, onLoop, onComplete, onRewind, onKill;

private:
    struct Child {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    /// How far a loop has come: `childTime` is where a sequence's children stand, negative when they are at rest.
    struct Place {
        float progress;
        double childTime;
    };

    void advance(float seconds);
    // These return false when a callback has interrupted the move.
    bool seekForward(double time);
    bool show(double timeInLoop, int loop);
    bool showChildren(double time);
    bool call(const Tween::Callback& callback);
    void seekBack(double time);
    void begin();
    int loopAt(double time) const;
    /// The loop and the seconds into it at `time` over all loops; the end of the last loop from just before it.
    std::pair<int, double> loopAndTimeAt(double time) const;
    Place placeAt(double timeInLoop, int loop) const;
    std::optional<Vec4> present() const;
    /// The value at `time` over all loops (negative: at rest). `rewound` says that the children were put back to
    /// their starts; `begunAt` is what the target will hold when this timeline begins, if it has not yet.
    std::optional<Vec4> valueAt(double time, bool rewound, std::optional<Vec4> begunAt) const;
    /// The value that the first `count` children leave at `time` in a loop.
    std::optional<Vec4> childrenValueAt(double time, bool rewound, size_t count, std::optional<Vec4> begunAt) const;

    std::vector<Child> _children; // by start time
    double _time = -1;            // seconds over all loops; negative before the start
    double _childTime = -1;
    double _waited = 0;
    int _loop = 0;
    unsigned _interruptions = 0;
    std::weak_ptr<Timeline> _parent;
    bool _nested = false;
    bool _begun = false;
    bool _complete = false;
    bool _dying = false;
    bool _dead = false;
};

/// Plays `motion` on `target`, which it may refer to freely: it is never applied once the target is gone.
Tween startMotion(TweenOwner target, float seconds, std::unique_ptr<Motion> motion);

} // namespace ys
