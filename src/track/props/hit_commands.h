#pragma once

#include "engine/core/object.h"

#include <vector>

namespace ys {

class Animator;
class MeshRenderer;

/// A reaction that is fired at every hit and limits its own rate.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

/// Flashes meshes white for `hitDuration`, then rests for `hitInterval`; both are real seconds.
class TargetHitCommand : public ICommand {
public:
    TargetHitCommand(std::vector<Handle<MeshRenderer>> renderers, float hitInterval, float hitDuration);
    void Execute() override;

private:
    std::vector<Handle<MeshRenderer>> _renderers;
    float _hitInterval;
    float _hitDuration;
    float _busyUntil = 0;
};

/// Makes a figure flinch.
class GuardHitTriggerCommand : public ICommand {
public:
    explicit GuardHitTriggerCommand(Handle<Animator> animator) : _animator(animator) {}
    void Execute() override;

private:
    Handle<Animator> _animator;
    float _lastExecuteTime = 0;
};

} // namespace ys
