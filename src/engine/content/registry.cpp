/*
 * Keeps the classes that content can name, and tells whether an object's class has a given class
 * among its bases. Registration fills two indexes over the same entries, one by name and one by
 * type, and both forms of `findType` read them. Kinship is decided by comparing the shortened
 * names from `typeName`.
 */
#include "engine/content/registry.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace ys {
namespace {

struct Registry {
    std::map<std::string_view, RegisteredType> byName;
    // Points into the nodes of `byName`, which a std::map never moves when it grows.
    std::unordered_map<std::type_index, const RegisteredType*> byInfo;
};

// Built on first use, because registrations run while statics of different source files are
// initialised, in no fixed order.
Registry& registry() {
    static Registry types;
    return types;
}

/// Walks the base classes that the compiler records for dynamic_cast.
bool derivesFrom(const std::type_info& info, std::string_view className) {
    if (typeName(info) == className) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&info))
        return derivesFrom(*single->__base_type, className);
    if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&info)) {
        const abi::__base_class_type_info* bases = multiple->__base_info;
        for (unsigned i = 0; i < multiple->__base_count; ++i)
            if (derivesFrom(*bases[i].__base_type, className)) return true;
    }
    return false;
}

} // namespace

bool registerType(const RegisteredType& type) {
    const auto [entry, isNew] = registry().byName.emplace(type.name, type);
    if (!isNew) {
        std::fprintf(stderr, "Two classes are registered as %s\n", std::string(type.name).c_str());
        std::abort();
    }
    registry().byInfo[*type.info] = &entry->second;
    return true;
}

const RegisteredType* findType(std::string_view name) {
    const auto found = registry().byName.find(name);
    return found == registry().byName.end() ? nullptr : &found->second;
}

const RegisteredType* findType(const std::type_info& info) {
    const auto found = registry().byInfo.find(info);
    return found == registry().byInfo.end() ? nullptr : found->second;
}

std::string typeName(const std::type_info& info) {
    const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    // Demangling can fail and give null; the mangled name then serves.
    std::string name = text ? text.get() : info.name();
    // Every occurrence goes, also inside template arguments: "ys::List<ys::Item>" becomes
    // "List<Item>".
    for (const std::string_view prefix : {"ys::", "(anonymous namespace)::"})
        for (auto at = name.find(prefix); at != name.npos; at = name.find(prefix)) name.erase(at, prefix.size());
    return name;
}

bool isKindOf(const Object& object, std::string_view className) {
    static std::map<std::string, std::unordered_map<std::type_index, bool>, std::less<>> answers;
    auto known = answers.find(className);
    if (known == answers.end()) known = answers.try_emplace(std::string(className)).first;
    // The walk over the bases runs once for each pair of class name and object type; later calls
    // read the stored answer.
    const auto [answer, isNew] = known->second.try_emplace(typeid(object));
    if (isNew) answer->second = derivesFrom(typeid(object), className);
    return answer->second;
}

} // namespace ys
