#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ys {

class Reader;
class Writer;

/// The number, 0 to 31, of a layer of assets/settings/layers.json. An unknown name throws.
int layerNamed(std::string_view name);
int readLayer(const Reader& reader);

/// A set of layers. In content: "Everything", one name or a list of names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask everything() { return {~0u}; }
    static LayerMask of(std::initializer_list<std::string_view> names);

    bool contains(int layer) const { return bits >> layer & 1; }
    LayerMask operator~() const { return {~bits}; }

    void read(const Reader& reader);
    void write(Writer writer) const;
};

} // namespace ys
