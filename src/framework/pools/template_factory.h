#pragma once

#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "framework/singletons/singleton.h"

namespace ys {

template <class TType>
struct FactoryOutcome {
    Template<> original;
    TType type{};

    void fields(Fields& f) { f("template", original)("type", type); }
};

/// The base of a factory that only maps kinds to templates, and leaves making and pooling to its subclass. It does not
/// register when it wakes: instance() finds it.
template <class TEntity, class TType, class TFactoryClass>
class TemplateFactory : public BaseSingleton<TFactoryClass> {
public:
    void fields(Fields& f) override { f("templates", templates); }

    virtual Handle<TEntity> getEntity(TType type) = 0;
    virtual void releaseEntity(TEntity& entity) = 0;
    virtual int getCategory() const = 0;

    Template<> getFromDictionary(TType type) const {
        const auto entry = templateDictionary.find(type);
        if (entry == templateDictionary.end())
            throw std::out_of_range("Factory does not have prefab coupled with enum: " + enumName(type));
        return entry->second;
    }

protected:
    void onAwake() override {
        for (const auto& row : templates) templateDictionary[row.type] = row.original;
    }

    std::vector<FactoryOutcome<TType>> templates;
    std::map<TType, Template<>> templateDictionary;
};

} // namespace ys
