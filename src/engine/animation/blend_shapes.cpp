/*
 * Turns numeric weights into clip times and has the rig add up the resulting poses.
 */
#include "engine/animation/blend_shapes.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(BlendShapes);

void BlendShapes::fields(Fields& f) {
    f("shapes", _shapes);
}

float BlendShapes::weight(int shape) const {
    return shape >= 0 && shape < std::ssize(_weights) ? _weights[shape] : 0;
}

void BlendShapes::setWeight(int shape, float weight) {
    // Until the first call there are no weights; new ones start at 0.
    _weights.resize(_shapes.size());
    _weights.at(shape) = weight;
    // The rig forgets its sums on apply(), so each shape is added again. Weight 50 samples a 2
    // second clip at 1 second.
    for (size_t i = 0; i < _shapes.size(); ++i) _rig.add(object(), _shapes[i], _shapes[i].length() * _weights[i] / 100);
    _rig.apply();
}

} // namespace ys
