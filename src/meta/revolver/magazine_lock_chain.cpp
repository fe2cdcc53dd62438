/*
 * Lets the chain grow in from nothing and, on unlocking, leaves its links to physics before the
 * object goes three seconds later.
 */
#include "meta/revolver/magazine_lock_chain.h"

#include "engine/content/fields.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/transform_tweens.h"

namespace ys {

REGISTER(MagazineLockChain);

void MagazineLockChain::fields(Fields& f) {
    f("_rigidbodies", _rigidbodies);
}

void MagazineLockChain::Show() {
    object().setActive(true);
    _tween = tweenScale(object(), _initialScale, 0.33f).from(Vec3(0)).ease(Ease::OutBack);
}

void MagazineLockChain::Unlock() {
    for (const auto& link : _rigidbodies) {
        // Links already falling are skipped, so a second Unlock gives them no new push.
        if (!link->isKinematic()) continue;
        const Vec3 outwards = link->position() - object().position();
        link->setKinematic(false);
        // Speed grows with the distance from the centre: a link 0.5 units away starts at 1 unit
        // per second.
        link->setVelocity(outwards * 2.f);
        link->setAngularVelocity(outwards * 3.f);
    }
    object().destroy(3);
}

Routine MagazineLockChain::WaitForUnlock() {
    if (_tween) co_await _tween;
}

} // namespace ys
