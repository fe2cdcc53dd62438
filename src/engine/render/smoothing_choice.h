#pragma once

namespace ys {

/// Decides whether a software rasteriser can afford anti-aliasing, which about triples its work: it goes when frames
/// keep taking too long, and returns once they are quick enough to bear it.
class SmoothingChoice {
public:
    bool smooth() const { return _smooth; }

    void recordFrame(float milliseconds) {
        const bool speaksForChange = _smooth ? milliseconds > tooSlow : milliseconds < amplyQuick;
        _evidence = speaksForChange ? _evidence + 1 : _evidence > 0 ? _evidence - 1 : 0;
        if (_evidence < (_smooth ? framesToDrop : _framesToReturn)) return;
        if (_smooth) _framesToReturn *= 4; // a machine on the edge must not flicker between the two
        _smooth = !_smooth;
        _evidence = 0;
    }

private:
    static constexpr float tooSlow = 14, amplyQuick = 4.5f; // milliseconds of drawing
    static constexpr int framesToDrop = 8;

    bool _smooth = true;
    int _evidence = 0;
    long long _framesToReturn = 60;
};

} // namespace ys
