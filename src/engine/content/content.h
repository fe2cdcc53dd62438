#pragma once

#include "engine/content/json.h"

namespace ys::Content {

// Content is named by its path below assets/, without ".json": "models/track/door".

/// Whether there is such a file, or such a member of a collection (see document()).
bool exists(std::string_view name);

/// The parsed file, kept for the next call. Where there is no file "a/b/c", it is member "c" of the collection "a/b": a
/// file of the form {"each": {"c": {...}, "d": {...}}}, whose other members are defaults for all. Throws ContentError.
Document document(std::string_view name);

/// Every name in a folder of assets/ and below, without the folder, collections spread out, in sorted order.
std::vector<std::string> list(std::string_view folder);

/// The text of a file of the project, such as "data/eras.json". Throws ContentError.
std::string projectText(std::string_view path);

/// For tests and generators: from now on `name` reads as this JSON text.
void provide(std::string_view name, std::string_view json);
/// Undoes every provide(), so that each name reads from its file again.
void withdrawProvided();

/// Tells checkAll() how to load the content of one folder. Call it to initialise a static flag.
bool registerKind(std::string_view folder, void (*load)(const std::string& name));

/// Loads everything of every kind, and gives one message for each thing that is broken.
std::vector<std::string> checkAll();

} // namespace ys::Content
