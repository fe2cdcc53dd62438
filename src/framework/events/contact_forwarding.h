#pragma once

#include "framework/events/behaviour.h"

namespace ys {

/// Sends the other collider of each trigger contact under event names of its own.
class TriggerArea : public Behaviour {
public:
    using ContactEvent = EventName<Handle<Collider>>;
    static constexpr ContactEvent DefaultEnterEvent{"TriggerArea.DefaultEnterEvent"};
    static constexpr ContactEvent DefaultExitEvent{"TriggerArea.DefaultExitEvent"};

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override { send({_triggerEnterEventName}, other); }
    void onTriggerExit(Collider& other) override { send({_triggerExitEventName}, other); }

private:
    void onStart() override;
    void send(ContactEvent event, Collider& other) const;

    Handle<Collider> _triggerCollider;
    std::string _triggerEnterEventName{DefaultEnterEvent.name};
    std::string _triggerExitEventName{DefaultExitEvent.name};
    /// To every listener, instead of up the hierarchy.
    bool _useGlobalDispatch = false;
};

/// Passes the contacts of its object up the hierarchy, so that a parent can listen for them.
class CollisionListener : public Behaviour {
public:
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace ys
