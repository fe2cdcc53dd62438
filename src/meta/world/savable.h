#pragma once

#include "framework/events/behaviour.h"

namespace ys {

/// A component that is bound to one record of the save.
template <class T>
class Savable : public Behaviour {
public:
    /// Goes back to the state of a first start.
    virtual void LoadDefault() = 0;
    virtual void Load(const T& data) = 0;
    virtual T GetSaveData() const = 0;
};

/// Matches records to components by position. Components beyond the last record get their defaults.
template <class Components, class Records>
void loadInOrder(const Components& components, const Records& records) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i < records.size())
            components[i]->Load(*records[i]);
        else
            components[i]->LoadDefault();
    }
}

} // namespace ys
