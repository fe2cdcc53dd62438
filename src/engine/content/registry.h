#pragma once

#include "engine/core/object.h"

#include <memory>
#include <string>
#include <string_view>

namespace ys {

/// A component or data asset class that content may name.
struct RegisteredType {
    std::string_view name;
    const std::type_info* info;
    std::unique_ptr<Object> (*create)();
};

bool registerType(const RegisteredType& type);
const RegisteredType* findType(std::string_view name);
const RegisteredType* findType(const std::type_info& info);

/// The name of a class without its namespace, whether registered or not.
std::string typeName(const std::type_info& info);
/// Whether the object's class, or any of its base classes and interfaces, has that name.
bool isKindOf(const Object& object, std::string_view className);

/// Lets content name a component or data asset class, and the engine copy it. Stands in the class's .cpp file.
#define REGISTER(Class)                                                                                                \
    [[maybe_unused]] static const bool registered##Class = ::ys::registerType(                                         \
        {#Class, &typeid(Class), []() -> std::unique_ptr<::ys::Object> { return std::make_unique<Class>(); }})

} // namespace ys
