#pragma once

#include "engine/content/fields.h"

namespace ys {

enum class DoorProtectorType { None, Wood, Brick, Chain, Vault, Cement };
enum class MagazineProtectorType { None, Box, Shield, Ice, RopeBox };

/// How a level protects an object: `ProtectorData<>`, or with the kind of protector, `ProtectorData<Kinds>`.
template <class T = void>
struct ProtectorData;

template <>
struct ProtectorData<void> {
    void fields(Fields& f) {
        f("isProtected", isProtected)("enableCustomHealth", enableCustomHealth)("customHealth", customHealth);
    }

    bool isProtected = false;
    bool enableCustomHealth = false;
    float customHealth = 0; // in place of the kind's own
};

template <class T>
struct ProtectorData : ProtectorData<> {
    void fields(Fields& f) {
        ProtectorData<>::fields(f);
        f("type", type);
    }

    T type{};
};

} // namespace ys
