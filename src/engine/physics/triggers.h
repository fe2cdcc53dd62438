#pragma once

#include "engine/physics/contact_rules.h"

#include <map>

namespace ys {

/// Finds the overlaps that involve a trigger and tells the components. Only colliders that have changed are tested,
/// each along the way it went in the step.
class Triggers {
public:
    explicit Triggers(const ContactRules& rules);
    ~Triggers();

    void forget(Volume& volume);
    void detect(const std::vector<VolumeRef>& volumes, long long step);
    /// Entries in the order in which they happened, then stays, then exits.
    void deliver();

private:
    struct Trees;
    struct Pair {
        VolumeRef older, newer;
        float time = 0; // of entry, as a share of the step
        long long seenInStep = 0;
    };

    void tellEntry(const Pair& pair);
    void track(Volume& volume);
    void test(Volume& a, Volume& b);

    const ContactRules& _rules;
    std::unique_ptr<Trees> _trees;
    std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> _touching;
    std::vector<Volume*> _movers;
    std::vector<Pair> _entered, _left;
    long long _step = 0;
};

} // namespace ys
