#pragma once

#include "engine/canvas/sprite.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ys {

class CloneMap;
class Reader;
class Writer;
template <class T>
struct Codec;

enum class Blend { Opaque, Alpha, Additive };

/// How a mesh is drawn: a shader and its named properties. Those of assets/materials/ are shared by all who use them;
/// MeshRenderer::material() gives a renderer one of its own. See docs/engine/rendering.md for the properties.
class Material {
public:
    using Properties = std::map<std::string, Vec4, std::less<>>;

    /// A file of assets/shaders/surfaces/, or "screen_effect". Empty is the standard one, which batches.
    std::string shader;
    /// Multiplies the mesh's colours; also known as the property "_BaseColor". It turns transparent with its alpha.
    Color color;
    Sprite texture;
    Vec2 textureScale{1};
    Vec2 textureOffset;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;

    float getFloat(std::string_view name, float fallback = 0) const;
    void setFloat(std::string_view name, float value) { setVector(name, {value, 0, 0, 0}); }
    void setColor(std::string_view name, Color value);
    void setVector(std::string_view name, Vec4 value);
    const Properties& properties() const { return _properties; }

    /// Reaches every shader that declares a uniform of that name.
    static void setGlobalColor(std::string_view name, Color value);
    static const Properties& globals();

private:
    friend class MeshRenderer;

    Properties _properties;
    ObjectId _owner; // the renderer whose own copy this is
};

using MaterialRef = std::shared_ptr<Material>;

/// The shared material of a file of assets/materials/. Throws ContentError.
MaterialRef loadMaterial(std::string_view name);

/// As a field, a material is a name, a material written in place, or null.
template <>
struct Codec<MaterialRef> {
    static void read(const Reader& reader, MaterialRef& value);
    static void write(Writer writer, const MaterialRef& value);
    static void copy(const MaterialRef& from, MaterialRef& to, const CloneMap&) { to = from; }
};

} // namespace ys
