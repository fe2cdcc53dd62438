/*
 * Collects objects whose layout changed and rebuilds them together. markDirty() queues the
 * outermost object affected, flush() works through the queue in rounds, and rebuildNow() measures
 * and arranges one tree, first for width and then for height. The queue also remembers the tree
 * being rebuilt, so that the changes a rebuild makes do not queue it again.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/layout_group.h"

#include <climits>

namespace ys {
namespace {

/// Layouts that keep changing one another go on in the next frame.
constexpr int maxRounds = 8;

struct LayoutQueue final : System {
    LayoutQueue() { systemOf<CanvasSystem>(); }

    std::vector<Handle<SceneObject>> dirty;
    Handle<SceneObject> rebuilding;
};

template <class T, class Visit>
void forEnabled(const SceneObject& object, Visit visit) {
    // Goes by index and reads the size anew each time, so a visit may add components without
    // breaking the loop.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        if (T* match = component.enabled() ? dynamic_cast<T*>(&component) : nullptr) visit(*match);
    }
}

template <class T>
bool hasEnabled(const SceneObject& object) {
    bool found = false;
    forEnabled<T>(object, [&](T&) { found = true; });
    return found;
}

// Children come first, because a group's own size is worked out from theirs.
void measure(SceneObject& object, int axis) {
    for (int i = 0; i < object.childCount(); ++i)
        if (object.child(i).activeSelf()) measure(object.child(i), axis);
    forEnabled<LayoutGroup>(object, [&](LayoutGroup& group) {
        axis == 0 ? group.calculateLayoutInputHorizontal() : group.calculateLayoutInputVertical();
    });
}

// Parents come first here: an object needs its own size before it can place its children.
void arrange(SceneObject& object, int axis) {
    forEnabled<LayoutFitter>(object, [&](LayoutFitter& fitter) { fitter.fit(axis); });
    forEnabled<LayoutGroup>(
        object, [&](LayoutGroup& group) { axis == 0 ? group.setLayoutHorizontal() : group.setLayoutVertical(); });
    for (int i = 0; i < object.childCount(); ++i)
        if (object.child(i).activeSelf()) arrange(object.child(i), axis);
}

} // namespace

LayoutSize Layout::sizeOf(const SceneObject& object, int axis) {
    constexpr std::array parts{&LayoutSize::min, &LayoutSize::preferred, &LayoutSize::flexible};
    LayoutSize size{0, 0, 0};
    std::array priorities{INT_MIN, INT_MIN, INT_MIN};
    forEnabled<LayoutSource>(object, [&](const LayoutSource& source) {
        const LayoutSize asked = source.layoutSize(axis);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // A negative value asks for nothing. Otherwise the higher priority wins, and on a tie
            // the later component: 50 at priority 0 gives way to 80 at priority 1, but stays if
            // that one answers -1.
            if (asked.*parts[i] < 0 || source.layoutPriority() < priorities[i]) continue;
            size.*parts[i] = asked.*parts[i];
            priorities[i] = source.layoutPriority();
        }
    });
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void Layout::markDirty(SceneObject& object) {
    if (!object.activeInHierarchy()) return;
    // Climbs while the parent has a layout group, since a new size here can move siblings and
    // resize the parent in turn.
    SceneObject* root = &object;
    while (root->parent() && hasEnabled<LayoutGroup>(*root->parent())) root = root->parent();
    if (!hasEnabled<LayoutGroup>(*root) && !hasEnabled<LayoutFitter>(*root)) return;
    LayoutQueue& queue = systemOf<LayoutQueue>();
    // The running rebuild sets sizes in this tree itself; queuing those changes would start it
    // over without end.
    if (queue.rebuilding && root->isChildOf(*queue.rebuilding)) return;
    if (std::ranges::find(queue.dirty, root->objectId(), &Handle<SceneObject>::id) == queue.dirty.end())
        queue.dirty.push_back(root);
}

void Layout::rebuildNow(SceneObject& object) {
    LayoutQueue& queue = systemOf<LayoutQueue>();
    // The rebuild covers everything below the object, so entries there are done with, as are those
    // of destroyed objects.
    std::erase_if(queue.dirty, [&](const Handle<SceneObject>& root) { return !root || root->isChildOf(object); });
    // Rebuilds can nest, so the outer one is remembered and put back at the end.
    const auto outer = std::exchange(queue.rebuilding, object);
    safely([&] {
        // Width is finished for the whole tree before height is measured, because heights can
        // depend on it, as with the rows of a grid.
        for (int axis : {0, 1}) {
            measure(object, axis);
            arrange(object, axis);
        }
    });
    queue.rebuilding = outer;
}

void Layout::flush() {
    LayoutQueue& queue = systemOf<LayoutQueue>();
    for (int round = 0; round < maxRounds && !queue.dirty.empty(); ++round) {
        // Taking the whole list leaves the queue free for what gets marked during this round; that
        // waits for the next.
        const auto roots = std::exchange(queue.dirty, {});
        for (const auto& root : roots) {
            const auto covers = [&](const Handle<SceneObject>& other) {
                return other && other.id() != root.id() && root->isChildOf(*other);
            };
            // A root below another root of this round is skipped, as the rebuild of the outer one
            // includes it.
            if (root && root->activeInHierarchy() && std::ranges::none_of(roots, covers)) rebuildNow(*root);
        }
    }
}

} // namespace ys
