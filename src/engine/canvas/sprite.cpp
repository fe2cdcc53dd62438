#include "engine/canvas/sprite.h"

#include "engine/canvas/expected_cost.h"
#include "engine/canvas/sprite_atlas.h"
#include "engine/content/json.h"
#include "platform/project_paths.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <utility>

namespace ys {

struct Sprite::Entry {
    std::string name;
    glm::vec2 size{0};
    glm::ivec2 pixels{0}; // of the drawing
    SpriteBorders borders;
    std::function<SpritePixels()> draw;               // on the main thread, with the GL context; none for a file
    std::function<SpritePixels(SpritePixels)> finish; // the rest, on any thread: it gets what draw made
    std::function<PendingPixels()> start;             // draw in steps, for drawing ahead; may be none
    SpriteRegion region;
    bool costly = false;   // made by a provider, which takes too long to do when first shown
    bool named = false;    // by content, so that it is drawn ahead
    bool inFlight = false; // being finished ahead on the worker thread
    // Of a colourless copy ("mask:", "grey:"): the picture it is made from, and its colours' shade.
    Entry* original = nullptr;
    std::uint8_t (*shade)(const std::uint8_t*) = nullptr;
    std::vector<Entry*> copies; // the colourless copies of this one that content named
};

namespace {

using Shade = std::uint8_t (*)(const std::uint8_t*);

/// A picture drawn ahead: GL draws it on its own threads, a worker thread finishes it, and then the main thread puts
/// the awaited pictures made from it on the atlas: the drawn one itself, its colourless copies, or both.
struct AheadJob {
    std::vector<Sprite::Entry*> targets;
    std::vector<std::vector<Shade>> shadings; // for each target, what turns the drawn picture into it
    std::function<SpritePixels(SpritePixels)> finish;
    std::optional<PendingPixels> drawing;      // until GL has ended
    std::future<std::vector<AtlasCell>> cells; // one for each target, once handed to the worker
};

/// The kinds of step drawing ahead takes, each with what it cost the main thread lately.
struct AheadCosts {
    ExpectedCost draw;   // setting a provided picture's drawing going
    ExpectedCost read;   // reading what GL drew
    ExpectedCost start;  // handing a file or a kept picture to the worker
    ExpectedCost upload; // putting a finished job's cells on the atlas
};

struct Library {
    std::map<std::string, Sprite::Entry, std::less<>> entries;
    std::map<std::string, SpriteProvider, std::less<>> providers;
    Sprite::Entry empty{.draw = [] { return SpritePixels{1, 1, {255, 255, 255, 255}}; }};
    SpriteAtlas atlas;
    // Named by content, in that order, until on the atlas: first the costly ones, which a page that opens could not
    // afford, then files.
    std::array<std::deque<Sprite::Entry*>, 2> ahead;
    // By name, costly pictures that a colourless copy is made from, while the copy or the picture is still awaited:
    // a model's silhouette, drawn ahead after the model, need not draw it again. Empty once all are drawn ahead.
    std::map<std::string, SpritePixels, std::less<>> kept;
    std::deque<AheadJob> jobs; // oldest first
    AheadCosts costs;
    bool namedSincePagesMade = false; // awaited pictures that makePagesAhead has not planned for
    int drawnWhenShown = 0;
};

constexpr std::size_t jobsAtOnce = 8, costlyAtOnce = 2;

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
    entry.pixels = glm::round(entry.size);
    SpriteBorders& borders = entry.borders;
    attribute(tag, "data-borders") >> borders.left >> borders.top >> borders.right >> borders.bottom;
    entry.finish = [path = fmt::format("{}/sprites/{}.png", buildFolder(), name)](SpritePixels) {
        return loadPng(path);
    };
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
    return Sprite::Entry{.size = from.size,
                         .pixels = from.pixels,
                         .borders = from.borders,
                         .costly = from.costly,
                         .original = &from,
                         .shade = shade};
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
    const SpriteProvider& made = provider->second;
    return Sprite::Entry{.size = *size,
                         .pixels = glm::round(*size * made.pixelsPerUnit),
                         .draw = [draw = made.draw, rest] { return draw(rest); },
                         .finish = made.finish,
                         .start = made.start ? std::function([start = made.start, rest] { return start(rest); })
                                             : std::function<PendingPixels()>(),
                         .costly = true};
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

void shadeAll(SpritePixels& picture, Shade shade) {
    for (size_t i = 0; i < picture.rgba.size(); i += 4) std::fill_n(&picture.rgba[i], 3, shade(&picture.rgba[i]));
}

SpritePixels drawWhole(const Sprite::Entry& entry) {
    SpritePixels drawn = entry.draw ? entry.draw() : SpritePixels{};
    return entry.finish ? entry.finish(std::move(drawn)) : drawn;
}

/// Draws the picture, or takes it from those kept. A costly one is kept while a copy that is made from it, or it
/// itself when a copy asks for it, is still awaited.
SpritePixels pixelsOf(const Sprite::Entry& entry, bool forCopy = false) {
    auto& kept = library().kept;
    if (const auto found = kept.find(entry.name); found != kept.end()) return found->second;
    SpritePixels picture = entry.original ? pixelsOf(*entry.original, true) : drawWhole(entry);
    if (entry.original) shadeAll(picture, entry.shade);
    if (entry.costly && (copyAwaited(entry) || (forCopy && awaited(entry)))) kept.emplace(entry.name, picture);
    return picture;
}

/// Lets go of the kept pictures that no awaited picture needs any more.
void letGoAfter(const Sprite::Entry& entry) {
    for (const Sprite::Entry* original = &entry; original; original = original->original)
        if (!awaited(*original) && !copyAwaited(*original)) library().kept.erase(original->name);
}

/// Gives the rest of a job to the worker thread.
void handOver(AheadJob& job, SpritePixels drawn) {
    job.drawing.reset();
    job.cells = std::async(std::launch::async,
                           [drawn = std::move(drawn), finish = job.finish, shadings = job.shadings]() mutable {
                               SpritePixels picture = finish ? finish(std::move(drawn)) : std::move(drawn);
                               std::vector<AtlasCell> cells;
                               for (const std::vector<Shade>& shades : shadings) {
                                   SpritePixels shaded = picture;
                                   for (const Shade shade : shades) shadeAll(shaded, shade);
                                   cells.push_back(atlasCell(shaded));
                               }
                               return cells;
                           });
}

/// Puts a job's pictures on the atlas; waits for GL and the worker if need be.
void finishJob(AheadJob& job) {
    for (Sprite::Entry* target : job.targets) target->inFlight = false;
    if (job.drawing) handOver(job, job.drawing->read());
    const std::vector<AtlasCell> cells = job.cells.get(); // a picture that failed is drawn again when shown
    for (size_t i = 0; i < job.targets.size(); ++i)
        if (job.targets[i]->region.texture == 0) job.targets[i]->region = library().atlas.add(cells[i]);
    for (const Sprite::Entry* target : job.targets) letGoAfter(*target);
}

void finishJobOf(const Sprite::Entry& entry) {
    auto& jobs = library().jobs;
    const auto holds = [&](const AheadJob& job) { return std::ranges::find(job.targets, &entry) != job.targets.end(); };
    const auto job = std::ranges::find_if(jobs, holds);
    if (job == jobs.end()) return;
    AheadJob taken = std::move(*job);
    jobs.erase(job);
    finishJob(taken);
}

void putOnAtlas(Sprite::Entry& entry) {
    if (entry.region.texture != 0) return;
    ++library().drawnWhenShown;
    if (entry.inFlight) finishJobOf(entry);
    if (entry.region.texture != 0) return;
    entry.region = library().atlas.add(pixelsOf(entry));
    letGoAfter(entry);
}

/// Content names the pictures that it shows, and they are put on the atlas ahead of being shown.
void nameForAhead(Sprite::Entry& entry) {
    if (std::exchange(entry.named, true)) return;
    if (entry.original) entry.original->copies.push_back(&entry);
    if (entry.region.texture != 0) return;
    library().ahead[entry.costly ? 0 : 1].push_back(&entry);
    library().namedSincePagesMade = true;
}

bool ready(const std::future<std::vector<AtlasCell>>& cells) {
    return cells.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// The awaited pictures made from one drawing, the original first.
void gatherTargets(Sprite::Entry& entry, std::vector<Sprite::Entry*>& targets) {
    if (awaited(entry) && !entry.inFlight && std::ranges::find(targets, &entry) == targets.end())
        targets.push_back(&entry);
    for (Sprite::Entry* copy : entry.copies) gatherTargets(*copy, targets);
}

/// The shades that turn the original's picture into this one's, in the order they are laid on.
std::vector<Shade> shadesOf(const Sprite::Entry& entry) {
    std::vector<Shade> shades;
    for (const Sprite::Entry* copy = &entry; copy->original; copy = copy->original)
        shades.insert(shades.begin(), copy->shade);
    return shades;
}

/// Sets the next awaited picture's drawing going, or draws what needs the GL context of it here and hands the rest to
/// the worker, for it and the awaited copies made from it.
bool startJob(Sprite::Entry& next, float spareMs) {
    Library& shared = library();
    Sprite::Entry* original = &next;
    while (original->original) original = original->original;
    const auto kept = shared.kept.find(original->name);
    const bool drawsHere = kept == shared.kept.end() && (original->start || original->draw);
    ExpectedCost& cost = drawsHere ? shared.costs.draw : shared.costs.start;
    if (cost.ms() > spareMs) return false;

    AheadJob job;
    gatherTargets(*original, job.targets);
    if (!next.inFlight && std::ranges::find(job.targets, &next) == job.targets.end()) job.targets.push_back(&next);
    for (const Sprite::Entry* target : job.targets) job.shadings.push_back(shadesOf(*target));
    return cost.measure([&] {
        if (kept != shared.kept.end()) {
            handOver(job, kept->second);
        } else {
            job.finish = original->finish;
            if (original->start)
                job.drawing = original->start();
            else
                handOver(job, original->draw ? original->draw() : SpritePixels{});
        }
        for (Sprite::Entry* target : job.targets) target->inFlight = true;
        shared.jobs.push_back(std::move(job));
        return true;
    });
}

/// Reads a picture that GL has drawn and hands it to the worker.
bool readDrawn(float spareMs) {
    Library& shared = library();
    const auto ended =
        std::ranges::find_if(shared.jobs, [](const AheadJob& job) { return job.drawing && job.drawing->ended(); });
    if (ended == shared.jobs.end() || shared.costs.read.ms() > spareMs) return false;
    return shared.costs.read.measure([&] {
        handOver(*ended, ended->drawing->read());
        return true;
    });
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

std::optional<SpriteProvider> Sprite::provide(std::string prefix, SpriteProvider provider) {
    SpriteProvider& slot = library().providers[std::move(prefix)];
    std::optional<SpriteProvider> replaced;
    if (slot.size) replaced = std::move(slot);
    slot = std::move(provider);
    return replaced;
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

bool Sprite::drawAhead(float spareMs) {
    Library& shared = library();
    if (!shared.jobs.empty() && shared.jobs.front().cells.valid() && ready(shared.jobs.front().cells)) {
        if (shared.costs.upload.ms() > spareMs) return false;
        return shared.costs.upload.measure([&] {
            AheadJob job = std::move(shared.jobs.front());
            shared.jobs.pop_front();
            finishJob(job);
            return true;
        });
    }
    if (readDrawn(spareMs)) return true;
    for (std::deque<Entry*>& queue : shared.ahead)
        while (!queue.empty() && (queue.front()->region.texture != 0 || queue.front()->inFlight)) queue.pop_front();
    const auto costly = std::ranges::count_if(shared.jobs, [](const AheadJob& job) { return job.targets[0]->costly; });
    const bool costlyNext = !shared.ahead[0].empty() && costly < std::ptrdiff_t(costlyAtOnce);
    std::deque<Entry*>& ahead = shared.ahead[costlyNext ? 0 : 1];
    if (ahead.empty() || shared.jobs.size() >= jobsAtOnce) return false;
    Entry& next = *ahead.front();
    ahead.pop_front(); // not tried again if drawing it fails
    if (startJob(next, spareMs)) return true;
    ahead.push_front(&next);
    return false;
}

void Sprite::makePagesAhead() {
    Library& shared = library();
    if (!std::exchange(shared.namedSincePagesMade, false)) return;
    // In the order in which they will be put on the atlas, as far as it is known.
    std::vector<const Entry*> planned;
    const auto plan = [&](const Entry* entry) {
        if (awaited(*entry) && std::ranges::find(planned, entry) == planned.end()) planned.push_back(entry);
    };
    for (const AheadJob& job : shared.jobs) std::ranges::for_each(job.targets, plan);
    for (const std::deque<Entry*>& queue : shared.ahead) std::ranges::for_each(queue, plan);
    std::vector<glm::ivec2> sizes;
    for (const Entry* entry : planned) sizes.push_back(entry->pixels);
    shared.atlas.makePagesFor(sizes);
}

bool Sprite::drawingAhead() {
    const Library& shared = library();
    return !shared.jobs.empty() || std::ranges::any_of(shared.ahead, [](const std::deque<Entry*>& queue) {
        return std::ranges::any_of(queue,
                                   [](const Entry* entry) { return entry->region.texture == 0 && !entry->inFlight; });
    });
}

int Sprite::drawnWhenShown() {
    return library().drawnWhenShown;
}

void Sprite::releaseTextures() {
    Library& shared = library();
    for (AheadJob& job : shared.jobs) {
        for (Entry* target : job.targets) target->inFlight = false;
        if (job.cells.valid()) job.cells.wait();
    }
    shared.jobs.clear();
    shared.atlas.clear();
    shared.empty.region = {};
    for (std::deque<Entry*>& queue : shared.ahead) queue.clear();
    for (auto& [name, entry] : shared.entries) {
        entry.region = {};
        if (!entry.named) continue;
        shared.ahead[entry.costly ? 0 : 1].push_back(&entry);
        shared.namedSincePagesMade = true;
    }
}

Sprite::AtlasUse Sprite::atlasUse() {
    const Library& shared = library();
    const auto onAtlas = [](const auto& named) { return named.second.region.texture != 0; };
    return {shared.atlas.pageCount(), int(std::ranges::count_if(shared.entries, onAtlas))};
}

} // namespace ys
