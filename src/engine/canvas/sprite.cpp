#include "engine/canvas/sprite.h"

#include "engine/canvas/sprite_atlas.h"
#include "engine/content/json.h"
#include "platform/project_paths.h"

#include <fmt/format.h>
#include <stb_image.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace ys {

struct Sprite::Entry {
    std::string name;
    glm::vec2 size{0};
    SpriteBorders borders;
    std::function<SpritePixels()> draw;
    SpriteRegion region;
    bool drawnAhead = false; // made by a provider, which costs too much to do when first shown
};

namespace {

struct Library {
    std::map<std::string, Sprite::Entry, std::less<>> entries;
    std::map<std::string, SpriteProvider, std::less<>> providers;
    Sprite::Entry empty{.draw = [] { return SpritePixels{1, 1, {255, 255, 255, 255}}; }};
    SpriteAtlas atlas;
    std::deque<Sprite::Entry*> ahead;                         // in the order named, until on the atlas
    std::optional<std::vector<std::filesystem::path>> unread; // templates not yet searched for pictures they name
    // The provided picture drawn last: a model's silhouette, drawn ahead right after it, need not draw it again.
    const Sprite::Entry* lastDrawn = nullptr;
    SpritePixels lastPixels;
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
    const auto draw = [original, shade] {
        SpritePixels picture = original.pixels();
        for (size_t i = 0; i < picture.rgba.size(); i += 4) std::fill_n(&picture.rgba[i], 3, shade(&picture.rgba[i]));
        return picture;
    };
    const bool costly = library().entries.find(original.name())->second.drawnAhead;
    return Sprite::Entry{.size = original.size(), .borders = original.borders(), .draw = draw, .drawnAhead = costly};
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
        .size = *size, .draw = [draw = provider->second.draw, rest] { return draw(rest); }, .drawnAhead = true};
}

Sprite::Entry& orEmpty(Sprite::Entry* entry) {
    return entry ? *entry : library().empty;
}

SpritePixels drawn(const Sprite::Entry& entry) {
    if (!entry.drawnAhead) return entry.draw();
    Library& shared = library();
    if (shared.lastDrawn != &entry) {
        shared.lastPixels = entry.draw();
        shared.lastDrawn = &entry;
    }
    return shared.lastPixels;
}

/// Names the provided sprites that a content file mentions, so that they are drawn before the file is first used.
void nameProvidedSprites(const std::string& text) {
    for (size_t open = text.find('"'); open != std::string::npos;) {
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos) return;
        const std::string_view value(text.data() + open + 1, close - open - 1);
        std::string_view bare = value;
        while (bare.starts_with("mask:") || bare.starts_with("grey:")) bare.remove_prefix(5);
        const size_t colon = bare.find(':');
        if (colon != std::string_view::npos && library().providers.contains(bare.substr(0, colon + 1)))
            Sprite::find(value);
        open = text.find('"', close + 1);
    }
}

/// Searches one more template for provided sprites; false when all have been searched.
bool searchTemplate() {
    auto& unread = library().unread;
    if (!unread) {
        unread.emplace();
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator file(projectFolder() + "/assets/templates", error), end;
             !error && file != end; file.increment(error))
            if (file->path().extension() == ".json") unread->push_back(file->path());
    }
    if (unread->empty()) return false;
    std::ifstream file(unread->back());
    unread->pop_back();
    nameProvidedSprites(std::string(std::istreambuf_iterator<char>(file), {}));
    return true;
}

void putOnAtlas(Sprite::Entry& entry) {
    if (entry.region.texture == 0) entry.region = library().atlas.add(drawn(entry));
}

} // namespace

Sprite Sprite::find(std::string_view name) {
    if (name.empty()) return {};
    auto& entries = library().entries;
    if (const auto known = entries.find(name); known != entries.end()) return Sprite(&known->second);
    std::optional<Entry> entry = describe(name);
    if (!entry) return {};
    entry->name = name;
    Entry& added = entries.emplace(name, std::move(*entry)).first->second;
    if (added.drawnAhead) library().ahead.push_back(&added);
    return Sprite(&added);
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
    return drawn(orEmpty(_entry));
}

SpriteRegion Sprite::region() const {
    Entry& entry = orEmpty(_entry);
    putOnAtlas(entry);
    return entry.region;
}

bool Sprite::drawAhead() {
    std::deque<Entry*>& ahead = library().ahead;
    while (!ahead.empty() && ahead.front()->region.texture != 0) ahead.pop_front();
    if (ahead.empty()) return searchTemplate();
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
        if (entry.drawnAhead) shared.ahead.push_back(&entry);
    }
}

} // namespace ys
