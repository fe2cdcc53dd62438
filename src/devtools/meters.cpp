// Read-outs that lie over the running game.

#include "engine/canvas/graphic_painter.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/text/text.h"
#include "framework/events/tags.h"
#include "progress/stats/instant_data.h"
#include "progress/stats/math_so.h"

#include <algorithm>
#include <deque>
#include <numeric>

namespace ys {

/// The run's firing statistics beside their limits.
class StatsDebuger : public Component {
public:
    // Ties each label to the field name in the same row of the table. Renaming a field there cuts
    // the label off from its stored reference.
    void fields(Fields& f) override {
        f("_container", _container);
        for (std::size_t i = 0; i < _labels.size(); ++i) f(stats[i].field, _labels[i]);
    }
    void showStatus(bool status) { _container->setActive(status); }

private:
    // A plain function pointer, so a lambda in the table can capture nothing.
    struct Stat {
        std::string_view field;
        float (*value)();
    };
    // A new row is enough to add a read-out, as the labels, their fields and the update all follow
    // this table. Rates are the inverse of intervals: an interval of 0.25 gives 4 bullets a
    // second.
    static constexpr Stat stats[] = {
        {"_newFireIntervalText", InstantData::fireRate},
        {"_oldFireIntervalText", InstantData::oldFireRate},
        {"_newBPSText", [] { return 1 / InstantData::fireRate(); }},
        {"_oldBPSText", [] { return 1 / InstantData::oldFireRate(); }},
        {"_fireRangeText", InstantData::fireRange},
        {"_fireRowerText", InstantData::firePower},
        {"_collectedRateText", InstantData::collectedFireRate},
        {"_currentCollectableText", InstantData::collectedFireRate},
        {"_collectedRangeText", InstantData::collectedRange},
        {"_playerMaxFireIntervalText", [] { return 1 / MathSO::maxPlayerBPS(); }},
        {"_sessionMaxFireIntervalText", MathSO::MAX_FIRE_RATE},
        {"_playerMaxBPSText", MathSO::maxPlayerBPS},
        {"_sessionMaxBPSText", MathSO::maxFireRate},
        {"_maxCollectableText", MathSO::getPlayerMaxCollectable},
        {"_sessionMaxCollectableText", MathSO::getMaxCollectable},
    };

    void onUpdate() override {
        for (std::size_t i = 0; i < _labels.size(); ++i) _labels[i]->setText(toText(stats[i].value()));
    }

    Handle<SceneObject> _container;
    // Sized from the table, so that one index serves both.
    std::array<Handle<Text>, std::size(stats)> _labels;
};

REGISTER(StatsDebuger);

/// One bar for each of the latest frames, as high as its rate, and a label with their average and the slowest.
class FrameRateGraph : public Graphic {
public:
    void fields(Fields& f) override {
        Graphic::fields(f);
        f("_label", _label)("_slowColor", _slowColor);
    }

    // Bars are aligned to the right, with the newest at the edge. In an area 240 wide each is 2
    // wide, so the first 30 frames fill only the last 60.
    void paint(GraphicPainter& painter) const override {
        const Rect area = rect();
        const float width = area.width / frames;
        float x = area.max().x - width * float(_frameTimes.size());
        for (const float time : _frameTimes) {
            const float rate = 1 / time;
            // A rate of 60 reaches 0.8 of the height, and 75 or more fills it. Frames longer than
            // 20 ms fall below 50 and take the slow colour.
            painter.sprite({}, Rect{x, area.y, width, area.height * clamp01(rate / topRate)},
                           rate < smoothRate ? _slowColor : color());
            x += width;
        }
    }

private:
    static constexpr std::size_t frames = 120;
    static constexpr float topRate = 75, smoothRate = 50;

    void onUpdate() override {
        // Frames without a duration are left out, since both the bars and the label divide by
        // these times.
        if (Time::unscaledDelta() <= 0) return;
        _frameTimes.push_back(Time::unscaledDelta());
        if (_frameTimes.size() > frames) _frameTimes.pop_front();
        // Averages the times and not the rates: frames of 10 and 30 ms give 20 ms, so 50 FPS,
        // where the mean of their rates would be about 67. The minimum comes from the longest
        // frame kept.
        const float average = std::accumulate(_frameTimes.begin(), _frameTimes.end(), 0.f) / float(_frameTimes.size());
        _label->setText(formatText("{0:0} FPS   {1:0.0} ms   min {2:0}", 1 / average, average * 1000,
                                   1 / std::ranges::max(_frameTimes)));
    }

    Handle<Text> _label;
    Color _slowColor;
    std::deque<float> _frameTimes; // seconds, oldest first
};

REGISTER(FrameRateGraph);

/// A target that shows the bullets a second between its last two hits.
class Test_FireRateDoor : public Component {
public:
    void fields(Fields& f) override { f("_text", _text); }

    void onTriggerEnter(Collider& other) override {
        if (!other.hasTag(Tags::Bullet)) return;
        // Bullets that arrive together, as those of a dual weapon do, have no time between them.
        if (_lastHitTime >= 0 && Time::now() > _lastHitTime) _text->setText(toText(1 / (Time::now() - _lastHitTime)));
        // Stored for every bullet, also when no rate was shown. Hits at 2.0 and 2.25 seconds show
        // 4.
        _lastHitTime = Time::now();
    }

private:
    Handle<Text> _text;
    // Negative until the first hit, which therefore only sets the time and shows nothing.
    float _lastHitTime = -1;
};

REGISTER(Test_FireRateDoor);

} // namespace ys
