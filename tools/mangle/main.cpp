// Gives every remote key an empty, negative, zero, huge and malformed value, every integer key and every whole number
// of the save the two limits of its type, every saved field a value of each wrong type and one beyond its type, and the
// game saves, legacy files and preferences that are cut, garbled or of the wrong shape. Each launch must come to its
// start menu and play a level, with no crash, no hang and no exception or assertion in its log; a launch from a
// damaged save must also hold, right after boot, all that the damaged file still held. See docs/hardening.md.

#include "driver/bot/bot.h"
#include "driver/child_process.h"
#include "driver/log_watch.h"
#include "driver/scripted_game.h"
#include "framework/save/legacy_file.h"
#include "mangle/case.h"
#include "mangle/judged_cases.h"
#include "mangle/save_file.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/project_paths.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <regex>
#include <unistd.h>

namespace ys {
namespace {

namespace fs = std::filesystem;

/// Empty, negative, zero, huge twice over, and malformed twice over.
const std::vector<std::string> badValues = {"", "-7", "0", "1e30", "99999999999999999999", "{\"a\": [1,", "12abc"};

struct Request {
    int jobs = 3;
    int levelsFirst = 12;  // played before the saves are damaged and the keys are tried
    bool together = false; // each bad value for all keys at once, in place of each key alone
    std::string only;      // a part of the case names to run
    int sample = 1;        // of the cases that damage one saved field, every sample-th
    int timeoutSeconds = 120;
    std::int64_t clock = 0; // the device time at the start of every launch after the first, Unix milliseconds
    fs::path pictures;      // where a failed case leaves a picture of its screen; empty: nowhere
    fs::path scratch;
};

std::vector<std::string> remoteKeys() {
    const auto header = Files::read(fs::path(projectFolder()) / "src/framework/remote/remote_keys.h");
    if (!header) throw std::runtime_error("the table of remote keys is missing");
    std::vector<std::string> keys;
    const std::regex quoted("\"([a-z0-9_]+)\"");
    for (std::sregex_iterator it(header->begin(), header->end(), quoted), end; it != end; ++it)
        keys.push_back((*it)[1]);
    return keys;
}

/// Every value below turned into one of another kind: numbers into text, text and flags into numbers, lists and
/// objects into their opposite.
Json misshapen(const Json& value) {
    if (value.is_number()) return "many";
    if (value.is_string() || value.is_boolean()) return -3;
    if (value.is_array()) return Json::object({{"x", value.empty() ? Json(1) : misshapen(value.front())}});
    if (value.is_object()) {
        Json changed = Json::object();
        for (const auto& [key, member] : value.items()) changed[key] = misshapen(member);
        return changed;
    }
    return Json::array();
}

/// Changes the file in place by `change`, or leaves a missing file missing.
void rewrite(const fs::path& path, const std::function<std::string(const std::string&)>& change) {
    if (const auto bytes = Files::read(path)) Files::replace(path, change(*bytes));
}

void addRemoteCases(const Request& request, std::vector<Case>& cases) {
    const auto keys = remoteKeys();
    for (const std::string& value : badValues) {
        if (request.together) {
            std::map<std::string, std::string> all;
            for (const auto& key : keys) all[key] = value;
            for (const bool played : {false, true})
                cases.push_back({fmt::format("every key = '{}'{}", value, played ? "" : ", no save"), played, all});
            continue;
        }
        for (const auto& key : keys) cases.push_back({fmt::format("{} = '{}'", key, value), true, {{key, value}}});
    }
}

/// A whole number of the save, with the limits of its type: 32 bits where its value fits, else 64.
struct SavedInteger {
    Json::json_pointer at;
    std::int64_t lowest = 0, highest = 0;
};

/// Of a list only the first element counts, as the others are of its kind.
std::vector<SavedInteger> savedIntegers(const Json& save) {
    std::vector<SavedInteger> found;
    const std::function<void(const Json&, const Json::json_pointer&)> walk = [&](const Json& value, const auto& at) {
        if (value.is_object()) {
            for (const auto& [key, member] : value.items()) walk(member, at / key);
        } else if (value.is_array() && !value.empty()) {
            walk(value.front(), at / 0);
        } else if (value.is_number_integer()) {
            using Int = std::numeric_limits<int>;
            using Long = std::numeric_limits<std::int64_t>;
            const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::uint64_t(Int::max())
                                                         : value.get<std::int64_t>() >= Int::min();
            found.push_back(fits ? SavedInteger{at, Int::min(), Int::max()}
                                 : SavedInteger{at, Long::min(), Long::max()});
        }
    };
    walk(save, Json::json_pointer());
    return found;
}

/// Every integer key and every whole number of the save at the lowest and at the highest value of its type. Together,
/// the integer keys all at once; the saved numbers only one by one, as some of them (content levels beyond the content)
/// are a fault of their own that would hide the others.
void addLimitCases(const Request& request, std::vector<Case>& cases) {
    std::vector<std::string> integerKeys;
    for (const auto& key : remoteKeys())
        if (key.ends_with("_integer")) integerKeys.push_back(key);
    for (const bool highest : {false, true}) {
        const std::string text =
            std::to_string(highest ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min());
        if (request.together) {
            std::map<std::string, std::string> all;
            for (const auto& key : integerKeys) all[key] = text;
            for (const bool played : {false, true})
                cases.push_back(
                    {fmt::format("every integer key = {}{}", text, played ? "" : ", no save"), played, all});
            continue;
        }
        for (const auto& key : integerKeys) cases.push_back({fmt::format("{} = {}", key, text), true, {{key, text}}});
        for (const SavedInteger& number : savedIntegers(readSave(request.scratch / "played")))
            cases.push_back({fmt::format("saved {} at its {}", number.at.to_string(), highest ? "highest" : "lowest"),
                             true,
                             {},
                             [number, highest](const fs::path& data) {
                                 Json save = readSave(data);
                                 save[number.at] = highest ? number.highest : number.lowest;
                                 writeSave(data, save.dump());
                             }});
    }
}

void addSaveCases(std::vector<Case>& cases) {
    // A save that holds no records; one that cannot be read back is among the judged cases.
    for (const std::string text : {"null", "{}"})
        cases.push_back(
            {fmt::format("save holds '{}'", text), true, {}, [text](const fs::path& data) { writeSave(data, text); }});
    // Each record of a real save, and each value in it, of the wrong kind.
    const auto eachRecord = [&cases](std::string what, std::function<Json(const Json&)> change) {
        for (int index = 0; index < 8; ++index)
            cases.push_back({fmt::format("record {} {}", index, what), true, {}, [index, change](const fs::path& data) {
                                 Json save = readSave(data);
                                 if (index >= int(save.size())) return;
                                 auto record = std::next(save.begin(), index);
                                 *record = change(*record);
                                 writeSave(data, save.dump());
                             }});
    };
    eachRecord("has values of the wrong kind", misshapen);
    eachRecord("has huge and negative numbers", [](const Json& record) {
        Json changed = record;
        int turn = 0;
        for (auto& [key, member] : changed.items())
            if (member.is_number()) member = ++turn % 2 ? Json(-2147483648LL) : Json(1e30);
        return changed;
    });
}

/// The save replaced by the older layout, one file for each record, damaged in some way.
void addLegacyCases(std::vector<Case>& cases) {
    const auto legacy = [&cases](std::string what, std::function<std::string(const std::string& json)> change) {
        cases.push_back({"legacy files " + what, true, {}, [change](const fs::path& data) {
                             const Json save = readSave(data);
                             fs::remove(savePath(data));
                             int index = 0;
                             for (const auto& [name, record] : save.items())
                                 Files::replace(data / "savedata" / fmt::format("{}_{}.sdata", name, index++),
                                                change(record.dump()));
                         }});
    };
    legacy("whole", [](const std::string& json) { return LegacyFile::encode(json); });
    legacy("cut", [](const std::string& json) { return cut(LegacyFile::encode(json), 0.6); });
    legacy("garbled", [](const std::string& json) { return garbled(LegacyFile::encode(json), 4); });
    legacy("holding lists", [](const std::string&) { return LegacyFile::encode("[1, 2]"); });
    legacy("of the wrong kinds",
           [](const std::string& json) { return LegacyFile::encode(misshapen(Json::parse(json)).dump()); });
    legacy("holding broken text", [](const std::string& json) { return LegacyFile::encode(cut(json, 0.5)); });
    legacy("with a length past their end", [](const std::string& json) {
        std::string bytes = LegacyFile::encode(json);
        bytes[22] = '\x7f';
        return bytes;
    });
}

void addPreferenceCases(std::vector<Case>& cases) {
    const auto preferences = [&cases](std::string what, std::function<std::string(const std::string&)> change) {
        cases.push_back({"preferences " + what, true, {}, [change](const fs::path& data) {
                             rewrite(data / "preferences.json", change);
                         }});
    };
    preferences("cut", [](const std::string& bytes) { return cut(bytes, 0.5); });
    preferences("garbled", [](const std::string& bytes) { return garbled(bytes, 5); });
    preferences("a list", [](const std::string&) { return "[1, 2]"; });
    preferences("of the wrong kinds",
                [](const std::string& bytes) { return misshapen(Json::parse(bytes, nullptr, false)).dump(); });
}

std::string remoteFile(const fs::path& folder, const std::map<std::string, std::string>& values) {
    Json remote = readJsonFile(fs::path(projectFolder()) / "config/remote.json");
    for (const auto& [key, value] : values) remote[key] = value;
    const fs::path file = folder / "remote.json";
    Files::replace(file, remote.dump());
    return file.string();
}

/// The levels played first, whose save the other launches start from. Gives the whole-number fields of the records.
std::string playFirst(const Request& request) {
    Options options{.scripted = true};
    options.dataDir = (request.scratch / "played").string();
    ScriptedGame game(options);
    game.application().start();
    Bot bot(game, PlayStyle::good);
    for (int level = 0; level < request.levelsFirst; ++level) bot.playLevel();
    return wholeNumberFields().dump();
}

/// A copy of the save of the levels played first, changed, as a folder of its own under the scratch folder.
fs::path prepare(const Request& request, const std::string& name, bool played, const FolderChange& change) {
    const fs::path folder = request.scratch / name, data = folder / "data";
    fs::create_directories(folder);
    if (played) fs::copy(request.scratch / "played", data, fs::copy_options::recursive);
    if (change) change(data);
    return folder;
}

Options launchOptions(const Request& request, const fs::path& folder,
                      const std::map<std::string, std::string>& remote) {
    Options options{.scripted = true};
    options.dataDir = (folder / "data").string();
    options.remoteFile = remoteFile(folder, remote);
    options.clock = request.clock;
    return options;
}

/// The records right after boot of each launch that a damaged one is measured against, by name; a launch that failed
/// gives its failure in place of the records.
using Booted = std::map<std::string, ChildResult>;

Booted bootReferences(const Request& request, const std::vector<Case>& cases) {
    std::vector<Reference> references;
    for (const Case& game : cases)
        for (const auto* list : {&game.references, &game.limits})
            for (const Reference& reference : *list)
                if (std::ranges::none_of(references, [&](const Reference& r) { return r.name == reference.name; }))
                    references.push_back(reference);
    std::vector<std::function<std::string()>> work;
    for (std::size_t number = 0; number < references.size(); ++number)
        work.emplace_back([&request, &references, number] {
            const fs::path folder = prepare(request, fmt::format("reference{}", number), true, references[number].make);
            ScriptedGame game(launchOptions(request, folder, {}));
            game.application().start();
            return heldRecords().dump();
        });
    const auto results = runApart(work, request.jobs, request.timeoutSeconds);
    Booted booted;
    for (std::size_t i = 0; i < references.size(); ++i) booted[references[i].name] = results[i];
    return booted;
}

Json bootedRecords(const Reference& reference, const Booted& references) {
    const ChildResult& booted = references.at(reference.name);
    if (!booted.passed) throw std::runtime_error(fmt::format("'{}' failed: {}", reference.name, booted.failure));
    return Json::parse(booted.output);
}

/// Throws unless the records equal those of one of the references: says what differs from the closest.
std::string judge(const Case& game, const Booted& references) {
    std::vector<Reference> candidates = game.references;
    for (const Reference& limit : game.limits) {
        const Json booted = bootedRecords(limit, references);
        const Json::json_pointer at(limit.at);
        if (booted.contains(at) && booted[at] == limit.limit) {
            candidates.push_back(limit);
            break;
        }
    }
    const Json held = heldRecords();
    std::vector<std::string> closest;
    std::string closestName;
    for (const Reference& reference : candidates) {
        const auto differ = differences(held, bootedRecords(reference, references));
        if (differ.empty()) return fmt::format("held as {}; ", reference.name);
        if (closestName.empty() || differ.size() < closest.size()) closest = differ, closestName = reference.name;
    }
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(closest.size(), 4); ++i) shown += (i ? ", " : "") + closest[i];
    throw std::runtime_error(fmt::format("{} values not held as {}: {}{}", closest.size(), closestName, shown,
                                         closest.size() > 4 ? ", ..." : ""));
}

std::string playCase(const Request& request, const Case& game, std::size_t number, const Booted& references) {
    const fs::path folder = prepare(request, fmt::format("case{}", number), game.played, game.damage);
    const LogWatch watch;
    ScriptedGame played(launchOptions(request, folder, game.remote));
    played.application().start();
    const std::string held = game.references.empty() ? "" : judge(game, references);
    Bot bot(played, PlayStyle::good);
    const PlayedLevel level =
        bot.playLevel(request.pictures.empty() ? "" : (request.pictures / fmt::format("case{}.png", number)).string());
    watch.throwOnExceptions();
    return fmt::format("{}level {} in {} frames{}", held, level.level, level.frames, watch.errorNote());
}

} // namespace
} // namespace ys

int main(int argc, char** argv) {
    using namespace ys;
    Request request;
    CLI::App parser("Bad remote values and damaged saves: each launch must still start and play a level");
    parser.add_option("--jobs", request.jobs, "Launches at once")->check(CLI::PositiveNumber);
    parser.add_option("--levels-first", request.levelsFirst, "Levels played for the save that the launches start from")
        ->check(CLI::NonNegativeNumber);
    parser.add_flag("--together", request.together, "Each bad value for every key at once, in place of one by one");
    parser.add_option("--only", request.only, "Only the cases whose name contains this text");
    parser.add_option("--sample", request.sample, "Of the cases that damage one saved field, only every N-th")
        ->check(CLI::PositiveNumber);
    parser.add_option("--timeout", request.timeoutSeconds, "Seconds after which a launch counts as hung")
        ->check(CLI::PositiveNumber);
    parser.add_option("--pictures", request.pictures, "A folder where each failed case leaves caseN.png");
    CLI11_PARSE(parser, argc, argv);

    request.scratch = fs::temp_directory_path() / fmt::format("yearshot-mangle-{}", getpid());
    // Every launch after the first starts at one device time, an hour after the levels were played, so that what boot
    // derives from the clock is the same in a damaged launch and in the launches that it is measured against.
    request.clock = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch() + std::chrono::hours(1))
                        .count();
    const auto first = runApart({[&request] { return playFirst(request); }}, 1, 3600);
    if (!first.front().passed) {
        fmt::print("the levels before could not be played: {}\n", first.front().failure);
        return 1;
    }
    std::vector<Case> cases;
    addRemoteCases(request, cases);
    addLimitCases(request, cases);
    addSaveCases(cases);
    const Json played = readSave(request.scratch / "played");
    addFieldCases(played, Json::parse(first.front().output), request.sample, cases);
    addRecordCases(played, cases);
    addUnreadableCases(cases);
    addLegacyCases(cases);
    addPreferenceCases(cases);
    std::erase_if(cases, [&request](const Case& game) { return game.name.find(request.only) == std::string::npos; });

    const Booted references = bootReferences(request, cases);
    std::vector<std::function<std::string()>> work;
    for (std::size_t number = 0; number < cases.size(); ++number)
        work.emplace_back(
            [&request, &cases, &references, number] { return playCase(request, cases[number], number, references); });
    const auto results = runApart(work, request.jobs, request.timeoutSeconds);
    int failed = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].passed)
            fmt::print("{}: {}\n", cases[i].name, results[i].output);
        else
            fmt::print("{} (case {}): FAILED: {}\n", cases[i].name, i, results[i].failure), ++failed;
    }
    fs::remove_all(request.scratch);
    fmt::print("\n{} passed, {} failed\n", results.size() - std::size_t(failed), failed);
    return failed == 0 ? 0 : 1;
}
