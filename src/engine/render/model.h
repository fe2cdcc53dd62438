#pragma once

#include "engine/render/mesh.h"

#include <string_view>

namespace ys {

class CloneMap;
class Reader;
class Writer;
template <class T>
struct Codec;

/// The mesh of a file of assets/models/, built once and shared. Throws ContentError. See docs/engine/models.md.
MeshRef loadModel(std::string_view name);
bool modelExists(std::string_view name);
/// How many models have been built so far: they are kept for the launch.
int loadedModelCount();

/// As a field, a mesh is a model's name, a model written in place, or null.
template <>
struct Codec<MeshRef> {
    static void read(const Reader& reader, MeshRef& value);
    static void write(Writer writer, const MeshRef& value);
    static void copy(const MeshRef& from, MeshRef& to, const CloneMap&) { to = from; }
};

} // namespace ys
