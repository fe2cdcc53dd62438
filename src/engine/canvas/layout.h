#pragma once

namespace ys {

class SceneObject;

/// What an element asks for along one axis. A negative value is no opinion.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    /// Its share of the room that is left over.
    float flexible = -1;
};

/// A component that knows how large its object would like to be. Axis 0 is horizontal, 1 vertical.
class LayoutSource {
public:
    virtual LayoutSize layoutSize(int axis) const = 0;
    /// Of the sources on one object, the highest with an opinion wins.
    virtual int layoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

/// A component that sizes its own object, before any group on it places the children.
class LayoutFitter {
public:
    virtual void fit(int axis) = 0;

protected:
    ~LayoutFitter() = default;
};

namespace Layout {

/// What the object's sources ask for together; nothing is negative, and preferred is at least min.
LayoutSize sizeOf(const SceneObject& object, int axis);
/// Has the layout that the object takes part in rebuilt before the frame is drawn.
void markDirty(SceneObject& object);
/// Lays out the object and all below it now: the widths first, then the heights.
void rebuildNow(SceneObject& object);
/// Does every pending rebuild now.
void flush();

} // namespace Layout
} // namespace ys
