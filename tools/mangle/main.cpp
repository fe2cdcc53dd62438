// Gives every remote key an empty, negative, zero, huge and malformed value, every integer key and every whole number
// of the save the two limits of its type, and the game saves, legacy files and preferences that are cut, garbled or of
// the wrong shape. Each launch must come to its start menu and play a level,
// with no crash, no hang and no exception or assertion in its log. See docs/hardening.md.

#include "driver/bot/bot.h"
#include "driver/child_process.h"
#include "driver/log_watch.h"
#include "driver/scripted_game.h"
#include "framework/save/encrypted_database.h"
#include "framework/save/legacy_file.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/project_paths.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>
#include <limits>
#include <random>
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
    int timeoutSeconds = 120;
    fs::path pictures; // where a failed case leaves a picture of its screen; empty: nowhere
    fs::path scratch;
};

/// What one launch is given: a data folder to copy and what to change in it, and the remote values.
struct Case {
    std::string name;
    bool played = true; // starts from the save of the levels played first; else from none
    std::map<std::string, std::string> remote;
    std::function<void(const fs::path& data)> damage;
};

Json readJsonFile(const fs::path& path) {
    return Json::parse(Files::read(path).value_or("{}"), nullptr, true, true);
}

std::vector<std::string> remoteKeys() {
    const auto header = Files::read(fs::path(projectFolder()) / "src/framework/remote/remote_keys.h");
    if (!header) throw std::runtime_error("the table of remote keys is missing");
    std::vector<std::string> keys;
    const std::regex quoted("\"([a-z0-9_]+)\"");
    for (std::sregex_iterator it(header->begin(), header->end(), quoted), end; it != end; ++it)
        keys.push_back((*it)[1]);
    return keys;
}

std::string encryptKey() {
    return readJsonFile(fs::path(projectFolder()) / "config/settings.json").at("encryptKey").get<std::string>();
}

fs::path savePath(const fs::path& data) {
    return data / "savegame.sdata";
}

Json readSave(const fs::path& data) {
    return Json::parse(EncryptedDatabase::DecryptString(encryptKey(), Files::read(savePath(data)).value_or("")));
}

void writeSave(const fs::path& data, const std::string& text) {
    Files::replace(savePath(data), EncryptedDatabase::EncryptString(encryptKey(), text));
}

std::string cut(const std::string& bytes, double share) {
    return bytes.substr(0, std::size_t(double(bytes.size()) * share));
}

std::string garbled(std::string bytes, unsigned seed) {
    std::mt19937 random(seed);
    for (int flip = 0; flip < 8 && !bytes.empty(); ++flip) {
        char& byte = bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random)];
        byte = char(byte ^ (1 << (random() % 8)));
    }
    return bytes;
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
    for (const double share : {0.0, 0.01, 0.5, 0.99})
        cases.push_back({fmt::format("save cut to {}%", share * 100), true, {}, [share](const fs::path& data) {
                             rewrite(savePath(data), [share](const std::string& bytes) { return cut(bytes, share); });
                         }});
    for (const unsigned seed : {1u, 2u, 3u})
        cases.push_back({fmt::format("save garbled ({})", seed), true, {}, [seed](const fs::path& data) {
                             rewrite(savePath(data), [seed](const std::string& bytes) { return garbled(bytes, seed); });
                         }});
    for (const std::string text : {"", "null", "[]", "42", "\"save\"", "{}", "{\"DataSO\":", "\xff\xfe{"})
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
    eachRecord("is a list", [](const Json&) { return Json::array({1, 2}); });
    eachRecord("is a number", [](const Json&) { return Json(5); });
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

/// The levels played first, whose save the other launches start from.
std::string playFirst(const Request& request) {
    Options options{.scripted = true};
    options.dataDir = (request.scratch / "played").string();
    ScriptedGame game(options);
    game.application().start();
    Bot bot(game, PlayStyle::good);
    for (int level = 0; level < request.levelsFirst; ++level) bot.playLevel();
    return {};
}

std::string remoteFile(const fs::path& folder, const std::map<std::string, std::string>& values) {
    Json remote = readJsonFile(fs::path(projectFolder()) / "config/remote.json");
    for (const auto& [key, value] : values) remote[key] = value;
    const fs::path file = folder / "remote.json";
    Files::replace(file, remote.dump());
    return file.string();
}

std::string playCase(const Request& request, const Case& game, std::size_t number) {
    const fs::path folder = request.scratch / fmt::format("case{}", number), data = folder / "data";
    fs::create_directories(folder);
    if (game.played) fs::copy(request.scratch / "played", data, fs::copy_options::recursive);
    if (game.damage) game.damage(data);

    const LogWatch watch;
    Options options{.scripted = true};
    options.dataDir = data.string();
    options.remoteFile = remoteFile(folder, game.remote);
    ScriptedGame played(options);
    played.application().start();
    Bot bot(played, PlayStyle::good);
    const PlayedLevel level =
        bot.playLevel(request.pictures.empty() ? "" : (request.pictures / fmt::format("case{}.png", number)).string());
    watch.throwOnExceptions();
    return fmt::format("level {} in {} frames{}", level.level, level.frames, watch.errorNote());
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
    parser.add_option("--timeout", request.timeoutSeconds, "Seconds after which a launch counts as hung")
        ->check(CLI::PositiveNumber);
    parser.add_option("--pictures", request.pictures, "A folder where each failed case leaves caseN.png");
    CLI11_PARSE(parser, argc, argv);

    request.scratch = fs::temp_directory_path() / fmt::format("yearshot-mangle-{}", getpid());
    const auto first = runApart({[&request] { return playFirst(request); }}, 1, 3600);
    if (!first.front().passed) {
        fmt::print("the levels before could not be played: {}\n", first.front().failure);
        return 1;
    }
    std::vector<Case> cases;
    addRemoteCases(request, cases);
    addLimitCases(request, cases);
    addSaveCases(cases);
    addLegacyCases(cases);
    addPreferenceCases(cases);
    std::erase_if(cases, [&request](const Case& game) { return game.name.find(request.only) == std::string::npos; });

    std::vector<std::function<std::string()>> work;
    for (std::size_t number = 0; number < cases.size(); ++number)
        work.emplace_back([&request, &cases, number] { return playCase(request, cases[number], number); });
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
