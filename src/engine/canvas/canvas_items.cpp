/*
 * Flattens the object trees below canvases into one list in drawing order, in which each item
 * carries its final matrix, alpha and clip. The walk goes depth first and hands the inherited
 * state down by value, so that what an object adds reaches those below it but not its siblings. A
 * nested canvas with a sorting order of its own gets a separate layer; finish() sorts the layers,
 * joins them and moves the result out, so it is called once. Touches go through the same list
 * backwards, from the front to the back.
 */
#include "engine/canvas/canvas_items.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/control.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/mask.h"
#include "engine/input/screen.h"

#include <glm/gtc/matrix_transform.hpp>
#include <ranges>

namespace ys {
namespace {

/// How far the contents of a row may stick out of it and still be drawn while the row is out of view.
constexpr float rowOverhang = 120;
/// Further out than anything on a canvas.
constexpr float endless = 100000;

/// The enabled components of one object that matter to a canvas.
struct Roles {
    const RectTransform* rect = nullptr;
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const Control* control = nullptr;
    const Mask* mask = nullptr;
    bool hidden = false, clipsBox = false, laysOut = false;
    // In component order, at most four. The first is the one that can give a mask its shape.
    std::array<const Graphic*, 4> graphics{};
    std::size_t graphicCount = 0;

    explicit Roles(const SceneObject& object) {
        for (const auto& component : object.components()) add(*component);
    }

    void add(const Component& component) {
        // Sets the role only on a match, so that a component of another type does not wipe out one
        // found earlier.
        const auto as = [&]<class T>(const T*& role) {
            const T* match = dynamic_cast<const T*>(&component);
            if (match) role = match;
            return match != nullptr;
        };
        // Comes before the test for enabled, as a rectangle counts either way.
        if (as(rect)) return;
        if (!component.enabled()) {
            // A disabled canvas hides its whole tree, while any other disabled component is merely
            // passed over.
            hidden |= typeid(component) == typeid(Canvas);
        } else if (graphicCount < graphics.size() && as(graphics[graphicCount])) {
            ++graphicCount;
        } else if (as(control)) {
            clipsBox |= control->clipsChildren();
        } else if (!as(canvas) && !as(group) && !as(mask)) {
            clipsBox |= typeid(component) == typeid(RectMask);
            laysOut |= dynamic_cast<const LayoutGroup*>(&component) != nullptr;
        }
    }
};

// What an object hands down to its children. The clip is an index into the result's clips, of
// which number 0 is the whole screen, or no limit for a canvas in the world.
struct Inherited {
    std::optional<Mat4> feedback;
    float alpha = 1;
    bool blocks = true, grey = false, isRow = false;
    int clip = 0;
};

class Flattener {
public:
    /// For the screen.
    Flattener() { _result.clips.push_back({rectBetween({}, Screen::size())}); }
    /// For one canvas in the world, whose boxes are kept in its own space.
    explicit Flattener(const Canvas& canvas) : _toCanvas(glm::inverse(canvas.object().worldMatrix())) {
        _result.clips.push_back({rectBetween(Vec2(-endless), Vec2(endless))});
    }

    void addRoot(const Canvas& canvas) { addLayer(canvas, {}); }

    CanvasItems finish() {
        // Has to be stable: layers of equal order stay in the order in which they were added,
        // which puts the canvas enabled later in front.
        std::ranges::stable_sort(_layers, {}, &Layer::order);
        for (const Layer& layer : _layers)
            _result.items.insert(_result.items.end(), layer.items.begin(), layer.items.end());
        return std::move(_result);
    }

private:
    struct Layer {
        int order;
        std::vector<CanvasItem> items;
    };

    // Starts a layer for a canvas. Masks above it do not cut it, as it goes back to clip 0, but
    // alpha, grey and press feedback still come down to it.
    void addLayer(const Canvas& canvas, Inherited state) {
        state.clip = 0;
        state.isRow = false;
        _layers.push_back({canvas.sortingOrder(), {}});
        add(canvas.object(), Roles(canvas.object()), state, _layers.size() - 1);
    }

    // The layer is passed as an index, because a nested canvas may add to _layers and move its
    // elements.
    void add(SceneObject& object, const Roles& roles, Inherited state, std::size_t layer) {
        if (state.isRow && roles.rect && isOutOfView(*roles.rect, state.clip)) return;
        inherit(object, roles, state);
        // Feedback is a transform in world space, so it goes to the left of the object's matrix.
        const Mat4 matrix = state.feedback ? *state.feedback * object.worldMatrix() : object.worldMatrix();
        const auto push = [&](const Graphic* graphic, const Control* control, float alpha, bool target) {
            _layers[layer].items.push_back({&object, roles.rect, graphic, control, matrix, alpha, state.grey,
                                            target && state.blocks && roles.rect, state.clip});
        };
        // A graphic that is not shown is still added, with alpha 0, so that it can take touches.
        // An unset showGraphic shows the graphic of a normal mask and hides that of an inverted
        // one.
        const bool shown = !roles.mask || roles.mask->showGraphic.value_or(!roles.mask->inverted);
        for (const Graphic* graphic : std::span(roles.graphics).first(roles.graphicCount))
            push(graphic, nullptr, shown ? state.alpha : 0, graphic->raycastTarget);
        if (roles.control) push(nullptr, roles.control, state.alpha, roles.control->raycastTarget);

        // Changed only after the object's own items are added: a mask clips what is below it, not
        // itself.
        if (roles.rect && (roles.mask || roles.clipsBox)) state.clip = addClip(roles, matrix, state.clip);
        // Rows are skipped only inside a mask or box. Canvases in the world are left out, as their
        // clips are in canvas space while isOutOfView() compares world rectangles.
        state.isRow = roles.laysOut && state.clip != 0 && !_toCanvas;
        for (int i = 0; i < object.childCount(); ++i) {
            SceneObject& child = object.child(i);
            if (!child.activeSelf()) continue;
            const Roles childRoles(child);
            if (childRoles.hidden) continue;
            if (childRoles.canvas && childRoles.canvas->overridesSorting())
                addLayer(*childRoles.canvas, state);
            else
                add(child, childRoles, state, layer);
        }
    }

    // Runs before the object's own items are added, so its group and control affect the object as
    // well as all below it.
    static void inherit(const SceneObject& object, const Roles& roles, Inherited& state) {
        if (const CanvasGroup* group = roles.group) {
            // Starts afresh, but only for alpha and blocking; grey and feedback go on. Otherwise
            // alphas multiply: 0.5 within 0.5 gives 0.25.
            if (group->ignoreParentGroups) state.alpha = 1, state.blocks = true;
            state.alpha *= clamp01(group->alpha);
            state.blocks &= group->blocksRaycasts;
        }
        if (!roles.control) return;
        state.grey |= roles.control->looksOff();
        if (const float scale = roles.control->feedbackScale(); scale != 1 && roles.rect) {
            // Scaling about the center needs a shift by center * (1 - scale): with a center at 100
            // and a scale of 0.9, 100 goes to 90 + 10 = 100 and 50 to 45 + 10 = 55. Feedback from
            // further up is applied after this one.
            const Vec3 center = object.toWorld(Vec3(roles.rect->rect().center(), 0));
            state.feedback =
                glm::scale(glm::translate(state.feedback.value_or(Mat4(1)), center * (1 - scale)), Vec3(scale));
        }
    }

    bool isOutOfView(const RectTransform& row, int clip) const {
        const Rect box = row.worldRect();
        // With a clip that ends at 500, a row that begins at 600 counts from 480 and is kept,
        // while one that begins at 630 counts from 510 and is skipped with all below it.
        return !overlaps(rectBetween(box.min() - rowOverhang, box.max() + rowOverhang), _result.clips[clip].box);
    }

    int addClip(const Roles& roles, const Mat4& matrix, int outer) {
        // Begins as a copy of the outer clip, so that an outer shape lasts through a plain box. A
        // new shape replaces the outer one, of which only the box remains.
        CanvasClip clip = _result.clips[outer];
        const bool inverted = roles.mask && roles.mask->inverted;
        const Rect box = boundsOf(roles.rect->rect(), _toCanvas ? *_toCanvas * matrix : matrix);
        // An inverted mask shows what is outside of it, so its box must not narrow the clip.
        if (!inverted) clip.box = intersection(clip.box, box);
        const Image* shape = roles.mask ? dynamic_cast<const Image*>(roles.graphics[0]) : nullptr;
        // An image without a sprite is a plain rectangle, for which the box will do, unless it is
        // inverted.
        if (shape && (shape->sprite() || inverted)) clip = {clip.box, shape, matrix, inverted};
        _result.clips.push_back(clip);
        return int(_result.clips.size()) - 1;
    }

    std::optional<Mat4> _toCanvas; // none on the screen
    std::vector<Layer> _layers;
    CanvasItems _result;
};

} // namespace

bool CanvasItems::isHit(const CanvasItem& item, Vec2 point) const {
    // A target is sure to have a rectangle, since the flag is set only for objects with one; the
    // test must stay first.
    return item.target && clips[item.clip].box.contains(point) && item.rect->containsScreenPoint(point);
}

SceneObject* CanvasItems::topTarget(Vec2 point) const {
    for (const CanvasItem& item : items | std::views::reverse)
        if (isHit(item, point)) return item.object;
    return nullptr;
}

bool CanvasItems::dropCovered() {
    const auto fillsScreen = [](const Rect& box) {
        constexpr float slack = 0.01f;
        return box.x <= slack && box.y <= slack && box.max().x >= Screen::size().x - slack &&
               box.max().y >= Screen::size().y - slack;
    };
    const auto covers = [&](const CanvasItem& item) {
        const auto* image = dynamic_cast<const Image*>(item.graphic);
        // A sprite may have holes, a partial fill leaves a part open, and an alpha below 1 lets
        // through what is beneath.
        if (!image || image->sprite() || image->fill != FillMethod::None || item.alpha * image->color().a < 1)
            return false;
        const CanvasClip& clip = clips[item.clip];
        // The bounds of a turned image are larger than the image and would cover the screen too
        // early.
        const bool upright = item.matrix[0].y == 0 && item.matrix[1].x == 0;
        return upright && !clip.shape && fillsScreen(intersection(clip.box, boundsOf(image->drawnRect(), item.matrix)));
    };
    // Searches from the front, so that the cover found is the topmost and as much as possible is
    // dropped.
    const auto cover = std::find_if(items.rbegin(), items.rend(), covers);
    if (cover == items.rend()) return false;
    // base() is one past the cover, so the item before it is the cover itself, which stays as the
    // first one. The clips are kept whole, because items refer to them by index.
    items.erase(items.begin(), std::prev(cover.base()));
    return true;
}

CanvasItems screenItems() {
    Flattener flattener;
    for (const Canvas* canvas : systemOf<CanvasSystem>().canvases)
        if (canvas->isScreenRoot()) flattener.addRoot(*canvas);
    return flattener.finish();
}

CanvasItems worldItems(const Canvas& canvas) {
    Flattener flattener(canvas);
    flattener.addRoot(canvas);
    return flattener.finish();
}

} // namespace ys
