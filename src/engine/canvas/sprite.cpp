#include "engine/canvas/sprite.h"

#include "engine/canvas/sprite_atlas.h"
#include "engine/content/json.h"
#include "platform/project_paths.h"

#include <fmt/format.h>
#include <stb_image.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

namespace ys {

struct Sprite::Entry {
    std::string name;
    glm::vec2 size{0};
    SpriteBorders borders;
    std::function<SpritePixels()> draw;
    SpriteRegion region;
    bool costly = false; // made by a provider, which takes too long to do when first shown
    bool named = false;  // by content, so that it is drawn ahead
    // Of a colourless copy ("mask:", "grey:"): the picture it is made from, and its colours' shade.
    Entry* original = nullptr;
    std::uint8_t (*shade)(const std::uint8_t*) = nullptr;
    std::vector<const Entry*> copies; // the colourless copies of this one that content named
};

namespace {

struct Library {
    std::map<std::string, Sprite::Entry, std::less<>> entries;
    std::map<std::string, SpriteProvider, std::less<>> providers;
    Sprite::Entry empty{.draw = [] { return SpritePixels{1, 1, {255, 255, 255, 255}}; }};
    SpriteAtlas atlas;
    std::deque<Sprite::Entry*> ahead; // named by content, in that order, until on the atlas
    // By name, costly pictures that a colourless copy is made from, while the copy or the picture is still awaited:
    // a model's silhouette, drawn ahead after the model, need not draw it again. Empty once all are drawn ahead.
    std::map<std::string, SpritePixels, std::less<>> kept;
};

Library& library() {
    static Library instance;
    return instance;
}

SpritePixels loadPng(const std::string& path) {
    SpritePixels picture;
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load(path.c_str(), &picture.width, &picture.height, nullptr, 4), stbi_image_free);
    if (!data) throw ContentError(fmt::format("{}: cannot be read; build again after adding a picture", path));
    picture.rgba.assign(data.get(), data.get() + static_cast<size_t>(picture.width) * picture.height * 4);
    return picture;
}

/// The numbers in an attribute of an XML tag; the stream is empty when the tag has no such attribute.
std::istringstream attribute(const std::string& tag, std::string_view name) {
    const std::string opening = fmt::format(" {}=\"", name);
    const size_t start = tag.find(opening);
    std::istringstream numbers(start == std::string::npos ? "" : tag.substr(start + opening.size()));
    numbers.imbue(std::locale::classic());
    return numbers;
}

std::optional<Sprite::Entry> fromFile(std::string_view name) {
    const std::string file = fmt::format("assets/sprites/{}.svg", name);
    std::ifstream source(projectFolder() + "/" + file);
    std::string tag;
    if (!std::getline(source, tag)) return std::nullopt;

    Sprite::Entry entry;
    if (!(attribute(tag, "width") >> entry.size.x) || !(attribute(tag, "height") >> entry.size.y))
        throw ContentError(file + ": the first line must be the svg tag, with a width and a height");
    SpriteBorders& borders = entry.borders;
    attribute(tag, "data-borders") >> borders.left >> borders.top >> borders.right >> borders.bottom;
    entry.draw = [path = fmt::format("{}/sprites/{}.png", buildFolder(), name)] { return loadPng(path); };
    return entry;
}

std::uint8_t fullWhite(const std::uint8_t*) {
    return 255;
}

std::uint8_t luminance(const std::uint8_t* rgb) {
    return static_cast<std::uint8_t>((77 * rgb[0] + 150 * rgb[1] + 29 * rgb[2]) >> 8);
}

std::optional<Sprite::Entry> colourless(Sprite original, std::uint8_t (*shade)(const std::uint8_t*)) {
    if (!original) return std::nullopt;
    Sprite::Entry& from = library().entries.find(original.name())->second;
    return Sprite::Entry{
        .size = from.size, .borders = from.borders, .costly = from.costly, .original = &from, .shade = shade};
}

std::optional<Sprite::Entry> describe(std::string_view name) {
    const size_t colon = name.find(':');
    if (colon == std::string_view::npos) return fromFile(name);

    const std::string_view prefix = name.substr(0, colon + 1);
    const std::string rest(name.substr(colon + 1));
    if (prefix == "mask:") return colourless(Sprite::find(rest), fullWhite);
    if (prefix == "grey:") return colourless(Sprite::find(rest), luminance);

    const auto provider = library().providers.find(prefix);
    if (provider == library().providers.end()) return std::nullopt;
    const std::optional<glm::vec2> size = provider->second.size(rest);
    if (!size) return std::nullopt;
    return Sprite::Entry{
        .size = *size, .draw = [draw = provider->second.draw, rest] { return draw(rest); }, .costly = true};
}

Sprite::Entry& orEmpty(Sprite::Entry* entry) {
    return entry ? *entry : library().empty;
}

/// Whether content named it and it is not on the atlas yet.
bool awaited(const Sprite::Entry& entry) {
    return entry.named && entry.region.texture == 0;
}

bool copyAwaited(const Sprite::Entry& entry) {
    return std::ranges::any_of(entry.copies,
                               [](const Sprite::Entry* copy) { return awaited(*copy) || copyAwaited(*copy); });
}

/// Draws the picture, or takes it from those kept. A costly one is kept while a copy that is made from it, or it
/// itself when a copy asks for it, is still awaited.
SpritePixels pixelsOf(const Sprite::Entry& entry, bool forCopy = false) {
    auto& kept = library().kept;
    if (const auto found = kept.find(entry.name); found != kept.end()) return found->second;
    SpritePixels picture = entry.original ? pixelsOf(*entry.original, true) : entry.draw();
    if (entry.original)
        for (size_t i = 0; i < picture.rgba.size(); i += 4)
            std::fill_n(&picture.rgba[i], 3, entry.shade(&picture.rgba[i]));
    if (entry.costly && (copyAwaited(entry) || (forCopy && awaited(entry)))) kept.emplace(entry.name, picture);
    return picture;
}

void putOnAtlas(Sprite::Entry& entry) {
    if (entry.region.texture != 0) return;
    entry.region = library().atlas.add(pixelsOf(entry));
    for (const Sprite::Entry* original = &entry; original; original = original->original)
        if (!awaited(*original) && !copyAwaited(*original)) library().kept.erase(original->name);
}

/// Content names the pictures that it shows, and those that cost too much to draw when first shown are drawn ahead.
void nameForAhead(Sprite::Entry& entry) {
    if (!entry.costly || std::exchange(entry.named, true)) return;
    if (entry.original) entry.original->copies.push_back(&entry);
    if (entry.region.texture == 0) library().ahead.push_back(&entry);
}

} // namespace

Sprite Sprite::find(std::string_view name) {
    if (name.empty()) return {};
    auto& entries = library().entries;
    if (const auto known = entries.find(name); known != entries.end()) return Sprite(&known->second);
    std::optional<Entry> entry = describe(name);
    if (!entry) return {};
    entry->name = name;
    return Sprite(&entries.emplace(name, std::move(*entry)).first->second);
}

Sprite Sprite::named(std::string_view name) {
    const Sprite sprite = find(name);
    if (!sprite && !name.empty()) throw ContentError(fmt::format("there is no sprite \"{}\"", name));
    return sprite;
}

void Sprite::provide(std::string prefix, SpriteProvider provider) {
    library().providers[std::move(prefix)] = std::move(provider);
}

void Sprite::read(const Reader& reader) {
    const std::string wanted = reader.isNull() ? "" : reader.asText();
    try {
        *this = named(wanted);
        if (_entry) nameForAhead(*_entry);
    } catch (const ContentError& error) {
        reader.fail(error.what());
    }
}

void Sprite::write(Writer writer) const {
    writer.set(name());
}

const std::string& Sprite::name() const {
    return orEmpty(_entry).name;
}

glm::vec2 Sprite::size() const {
    return orEmpty(_entry).size;
}

SpriteBorders Sprite::borders() const {
    return orEmpty(_entry).borders;
}

SpritePixels Sprite::pixels() const {
    return pixelsOf(orEmpty(_entry));
}

SpriteRegion Sprite::region() const {
    Entry& entry = orEmpty(_entry);
    putOnAtlas(entry);
    return entry.region;
}

bool Sprite::drawAhead() {
    std::deque<Entry*>& ahead = library().ahead;
    while (!ahead.empty() && ahead.front()->region.texture != 0) ahead.pop_front();
    if (ahead.empty()) return false;
    Entry& next = *ahead.front();
    ahead.pop_front();
    putOnAtlas(next);
    return true;
}

void Sprite::releaseTextures() {
    Library& shared = library();
    shared.atlas.clear();
    shared.empty.region = {};
    shared.ahead.clear();
    for (auto& [name, entry] : shared.entries) {
        entry.region = {};
        if (entry.named) shared.ahead.push_back(&entry);
    }
}

Sprite::AtlasUse Sprite::atlasUse() {
    const Library& shared = library();
    const auto onAtlas = [](const auto& named) { return named.second.region.texture != 0; };
    return {shared.atlas.pageCount(), int(std::ranges::count_if(shared.entries, onAtlas))};
}

} // namespace ys
