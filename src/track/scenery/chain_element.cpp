/*
 * Hangs links in a row from the first one, each hinged to the link before it, and cuts the row at
 * one joint. onAwake holds all links still; initialize lays them out and frees those between the
 * two ends. breakJoint does nothing until initialize has picked the joint.
 */
#include "track/scenery/chain_element.h"

#include "engine/content/fields.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"

#include <stdexcept>

namespace ys {

REGISTER(ChainElement);

void ChainElement::fields(Fields& f) {
    f("_targetTop", _targetTop)("_targetBottom", _targetBottom)("_bottomChain", _bottomChain)("_chains", _chains);
    f("_connectionDistance", _connectionDistance);
}

void ChainElement::onAwake() {
    for (const auto& link : _chains) link->setKinematic(true);
}

void ChainElement::initialize() {
    const SceneObject& first = _chains.at(0)->object();
    for (std::size_t i = 1; i < _chains.size(); ++i) {
        SceneObject& link = _chains[i]->object();
        // At a distance of 0.5, link 3 hangs 1.5 below the first and, being odd, is turned by 90
        // degrees.
        link.setPosition(first.position() - first.up() * (float(i) * _connectionDistance));
        link.setRotation(first.rotation() * euler(0, i % 2 ? 90 : 0, 0));
        link.setParent(_parent ? _parent : first.parent());
        _chains[i]->setKinematic(i + 1 == _chains.size());
        link.getComponent<HingeJoint>()->setConnectedBody(_chains[i - 1]);
    }
    // Just past the middle: link 6 of 10, counted from 0. With fewer than three links at() throws.
    _jointBreakPoint = _chains.at(_chains.size() / 2 + 1)->getComponent<HingeJoint>();
    setPositions();
}

void ChainElement::setPositions() {
    object().setPosition(_targetTop->position());
    _bottomChain->setPosition(_targetBottom->position());
}

void ChainElement::assignParent(SceneObject& parent) {
    _parent = parent;
    // The first link goes one level higher than the rest, beside the parent.
    for (const auto& link : _chains) link->object().setParent(link == _chains.front() ? parent.parent() : _parent);
}

void ChainElement::breakJoint() {
    if (_jointBreakPoint) _jointBreakPoint->destroyComponent();
}

int ChainElement::itemIndexOf(const RigidBody& item) const {
    for (std::size_t i = 0; i < _chains.size(); ++i)
        if (_chains[i] == &item) return int(i);
    throw std::invalid_argument("[ClaimElement::itemIndexOf] item " + item.object().name());
}

} // namespace ys
