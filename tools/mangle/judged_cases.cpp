/*
 * Builds the launches whose records right after boot are compared with those of undamaged saves,
 * and does the comparing. The field and record builders take the parsed save, damage a copy of it
 * in one place, and pair it with references that say what a correct load may give. Nothing is
 * written while cases are built: each change is a function that runs when a launch's folder is
 * prepared. wholeNumberFields and heldRecords run inside a started game and ask its store. What
 * the first returns goes into addFieldCases, so one launch must precede the field cases.
 */
#include "mangle/judged_cases.h"

#include "engine/content/fields.h"
#include "framework/data/base_data_asset.h"
#include "framework/save/encrypted_database.h"
#include "platform/files.h"

#include <fmt/format.h>

#include <limits>
#include <optional>

namespace ys {
namespace {

namespace fs = std::filesystem;

/// The copy of the last save that was written or loaded whole, which the store keeps beside the save.
const char* const lastGoodSave = "savegame.sdata.good";

// Reaches the store's list by the name of its field, so renaming that field must be matched here.
// It needs a started game, and throws when there is no store.
std::vector<Handle<BaseDataAsset>> records() {
    const auto store = EncryptedDatabase::instance();
    if (!store) throw std::runtime_error("the game has no save store");
    return Fields::of(*store).get<std::vector<Handle<BaseDataAsset>>>("_saveData");
}

/// A JSON value of another type than the saved one. Null is no wrong value for a list or a row, which it empties.
struct WrongValue {
    std::string kind;
    Json value;
};

const std::vector<WrongValue>& wrongValues() {
    static const std::vector<WrongValue> values = {{"a text", "many"},
                                                   {"a number", 7},
                                                   {"a flag", true},
                                                   {"null", nullptr},
                                                   {"a list", Json::array({1, 2})},
                                                   {"an object", Json::object({{"x", 1}})}};
    return values;
}

// Numbers count as one type, since a parsed 12 is unsigned while the 7 above is signed, and type()
// tells the two apart.
bool sameType(const Json& a, const Json& b) {
    return a.type() == b.type() || (a.is_number() && b.is_number());
}

// A saved number gets five wrong values: text, flag, null, list and object. A saved list gets
// four, as null is left out for it.
std::vector<WrongValue> wrongFor(const Json& saved) {
    std::vector<WrongValue> wrong;
    for (const WrongValue& value : wrongValues())
        if (!sameType(value.value, saved) && !(value.value.is_null() && (saved.is_array() || saved.is_object())))
            wrong.push_back(value);
    return wrong;
}

/// What the save's reader makes of `wrong` where `saved` stands, when it converts one to the other: a flag where a
/// number stands, a number where a flag stands, a number or a flag where a text stands. Such a value fits.
std::optional<Json> converted(const Json& saved, const Json& wrong) {
    // Each result is the value an undamaged save would hold there: true over a number gives 1, 7
    // over a flag gives true, and 7 over a text gives "7".
    if (saved.is_number() && wrong.is_boolean()) return Json(wrong.get<bool>() ? 1 : 0);
    if (saved.is_boolean() && wrong.is_number()) return Json(wrong.get<double>() != 0);
    if (saved.is_string() && (wrong.is_number() || wrong.is_boolean())) return Json(wrong.dump());
    return std::nullopt;
}

/// The object with `key` first, holding `value`.
Json withFirst(const Json& object, const std::string& key, const Json& value) {
    // The key goes in before the other members are copied, which puts it first only as long as
    // Json keeps the order of insertion. The loop skips the old member so that it does not
    // overwrite the new value.
    Json changed = Json::object();
    changed[key] = value;
    for (const auto& [name, member] : object.items())
        if (name != key) changed[name] = member;
    return changed;
}

Json without(Json object, const std::string& key) {
    object.erase(key);
    return object;
}

/// Stands for a number that the JSON value cannot hold, and is replaced by its digits in the file's text.
const std::string rawMark = "\x01raw";

// The returned function owns its copy of the save, so it can run long after the builder is gone.
// With `raw`, the mark is looked for in its dumped form, quotes included, so the digits replace
// the whole string and stand in the file as a bare number. The save must then hold the mark, as
// replace throws when the search finds nothing.
FolderChange writing(Json save, std::string raw = {}) {
    return [save = std::move(save), raw = std::move(raw)](const fs::path& data) {
        std::string text = save.dump();
        if (!raw.empty()) text.replace(text.find(Json(rawMark).dump()), Json(rawMark).dump().size(), raw);
        writeSave(data, text);
    };
}

/// The two limits of a whole-number type and the numbers just beyond them, as digits.
struct Limits {
    std::int64_t lowest, highest;
    std::string below, above;
};

// The numbers beyond are kept as text because they do not fit the type of the limits: the wide
// pair lies one outside std::int64_t.
Limits limitsOf(bool wide) {
    if (wide)
        return {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                "-9223372036854775809", "9223372036854775808"};
    return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), "-2147483649", "2147483648"};
}

std::string reached(const std::string& record, const std::string& field) {
    return fmt::format("{}/{}", record, field);
}

// Keeps references to the save, the field table and the list of cases, which must outlive it. The
// cases it adds own their data and may outlive it.
class FieldCases {
public:
    FieldCases(const Json& save, const Json& wholeNumbers, std::vector<Case>& cases)
        : _save(save), _wholeNumbers(wholeNumbers), _cases(cases) {}

    void addAll() {
        for (const auto& [record, fields] : _save.items()) {
            // A record that is no object has no fields to damage. An empty list below gets wrong
            // values for itself but has no first row to try.
            if (!fields.is_object()) continue;
            for (const auto& [field, value] : fields.items()) {
                addField(record, field, value);
                if (value.is_array() && !value.empty()) addFirstRow(record, field, value);
            }
        }
    }

private:
    Json savedWith(const std::string& record, const Json& changed) const {
        Json save = _save;
        save[record] = changed;
        return save;
    }

    Reference referenceWith(std::string name, const std::string& record, const Json& changed) const {
        return {std::move(name), writing(savedWith(record, changed))};
    }

    // `raw` is needed just when `save` holds the mark; otherwise the save is written as it is.
    void add(std::string name, Json save, std::vector<Reference> references, std::string raw = {}) {
        _cases.push_back({std::move(name), true, {}, writing(std::move(save), std::move(raw)), std::move(references)});
    }

    void addField(const std::string& record, const std::string& field, const Json& value) {
        const Json& fields = _save[record];
        // The damaged field comes first in its record, so a reader that gives up there loses every
        // field after it, and the comparison shows that. For a saved 12 replaced by true, the
        // launch may match the record without the field or the record with 1 there. A reference's
        // name must settle its content, because launches of the same name run once.
        const Reference absent = referenceWith("without " + reached(record, field), record, without(fields, field));
        for (const WrongValue& wrong : wrongFor(value)) {
            std::vector<Reference> held = {absent};
            if (const auto fitted = converted(value, wrong.value))
                held.push_back(referenceWith(fmt::format("{} at {}", reached(record, field), fitted->dump()), record,
                                             withFirst(fields, field, *fitted)));
            add(fmt::format("saved {} first and {}", reached(record, field), wrong.kind),
                savedWith(record, withFirst(fields, field, wrong.value)), std::move(held));
        }
        const auto bits = _wholeNumbers.find(record);
        if (bits == _wholeNumbers.end() || !bits->contains(field)) return;
        const Limits limits = limitsOf(bits->at(field).get<int>() > 32);
        // Here the type is known, so one reference is enough: a 32-bit field given 2147483648 must
        // load as if the save held 2147483647, and one given -2147483649 as if it held
        // -2147483648.
        for (const bool high : {false, true}) {
            const std::int64_t limit = high ? limits.highest : limits.lowest;
            add(fmt::format("saved {} first and {} its type", reached(record, field), high ? "above" : "below"),
                savedWith(record, withFirst(fields, field, rawMark)),
                {referenceWith(fmt::format("{} at {}", reached(record, field), limit), record,
                               withFirst(fields, field, limit))},
                high ? limits.above : limits.below);
        }
    }

    /// The list first in its record, and its first row of another type, or with one field of another type first.
    void addFirstRow(const std::string& record, const std::string& list, const Json& rows) {
        const Json& fields = _save[record];
        // The damaged save and its references all go through this, so the list stands first in
        // each of them and only the row differs.
        const auto withRows = [&](const Json& changed) { return withFirst(fields, list, changed); };
        Json rest = rows;
        rest.erase(rest.begin());
        const std::string where = reached(record, list) + "/0";
        // A list of one row becomes an empty list here, not a missing one.
        const Reference rowLeftOut = referenceWith("without " + where, record, withRows(rest));
        const auto rowAs = [&](const Json& row) {
            Json changed = rows;
            changed[0] = row;
            return withRows(changed);
        };
        for (const WrongValue& wrong : wrongFor(rows[0])) {
            // wrongFor already drops null for a row that is an object or a list; this drops it for
            // rows that are plain values too.
            if (wrong.value.is_null()) continue;
            // With rows [3, 4] and true in place of the 3, the launch may hold [4] or [1, 4].
            std::vector<Reference> held = {rowLeftOut};
            if (const auto fitted = converted(rows[0], wrong.value))
                held.push_back(referenceWith(fmt::format("{} at {}", where, fitted->dump()), record, rowAs(*fitted)));
            add(fmt::format("saved {} first and {}", where, wrong.kind), savedWith(record, rowAs(wrong.value)),
                std::move(held));
        }
        // Rows that are plain values have no fields to damage one by one.
        if (!rows[0].is_object()) return;
        for (const auto& [field, value] : rows[0].items()) {
            const std::string at = where + "/" + field;
            // A row with a field that does not fit may be left out, or keep a new row's value there.
            const Reference absent = referenceWith("without " + at, record, rowAs(without(rows[0], field)));
            for (const WrongValue& wrong : wrongFor(value)) {
                std::vector<Reference> held = {rowLeftOut, absent};
                if (const auto fitted = converted(value, wrong.value))
                    held.push_back(referenceWith(fmt::format("{} at {}", at, fitted->dump()), record,
                                                 rowAs(withFirst(rows[0], field, *fitted))));
                add(fmt::format("saved {} first and {}", at, wrong.kind),
                    savedWith(record, rowAs(withFirst(rows[0], field, wrong.value))), std::move(held));
            }
            if (!value.is_number_integer()) continue;
            // The row's types are not known here: beyond every whole-number type, it reads as the limit of its own.
            // A field that does not take numbers (an enumeration) may keep its value, or cost its row.
            for (const bool high : {false, true}) {
                std::vector<Reference> limits;
                // The wide limit must come first. A 64-bit field holds both limits, so trying the
                // narrow one first would take it for 32 bits. A 32-bit field cannot hold
                // 9223372036854775807, so its launch fails that test and the search goes on to
                // 2147483647.
                for (const bool wide : {true, false}) {
                    const Limits type = limitsOf(wide);
                    const std::int64_t limit = high ? type.highest : type.lowest;
                    Reference atLimit = referenceWith(fmt::format("{} at {}", at, limit), record,
                                                      rowAs(withFirst(rows[0], field, limit)));
                    // Tells where to look in the records of the limit's own launch, to see whether
                    // the limit was kept there.
                    atLimit.at = "/" + record + "/" + list + "/0/" + field;
                    atLimit.limit = limit;
                    limits.push_back(std::move(atLimit));
                }
                const Limits widest = limitsOf(true);
                add(fmt::format("saved {} first and {} every type", at, high ? "above" : "below"),
                    savedWith(record, rowAs(withFirst(rows[0], field, rawMark))), {rowLeftOut, absent},
                    high ? widest.above : widest.below);
                // The limits belong to the case that add has just appended, so this must directly
                // follow it.
                _cases.back().limits = std::move(limits);
            }
        }
    }

    const Json& _save;
    const Json& _wholeNumbers;
    std::vector<Case>& _cases;
};

// Walks both values together and notes the place of each difference. The order of keys does not
// count: {a: 1, b: 2} wanted and {c: 3, a: 1} got give "/b missing" and "/c not expected". Lists
// of different lengths are not matched row by row but noted once, as a whole.
void differ(const Json& got, const Json& wanted, const std::string& at, std::vector<std::string>& found) {
    if (got.is_object() && wanted.is_object()) {
        for (const auto& [key, value] : wanted.items())
            if (got.contains(key))
                differ(got[key], value, at + "/" + key, found);
            else
                found.push_back(fmt::format("{}/{} missing", at, key));
        for (const auto& [key, value] : got.items())
            if (!wanted.contains(key)) found.push_back(fmt::format("{}/{} not expected", at, key));
    } else if (got.is_array() && wanted.is_array() && got.size() == wanted.size()) {
        for (std::size_t i = 0; i < got.size(); ++i) differ(got[i], wanted[i], fmt::format("{}/{}", at, i), found);
    } else if (got != wanted) {
        found.push_back(fmt::format("{} {} in place of {}", at, got.dump(), wanted.dump()));
    }
}

/// Flips one bit of the text at `from` or, where that still leaves a readable save, at the next byte that does not.
FolderChange flipping(bool plain, double from, int bit) {
    return [plain, from, bit](const fs::path& data) {
        const std::string whole = plain ? readPlainSave(data) : Files::read(savePath(data)).value_or("");
        // Each try starts again from the whole text, so just one bit differs in the end. Bit 5
        // turns 'a' into 'A', which inside a string still parses, so the search moves on; it turns
        // '{' into '[', which can break the text. From 1.0 it starts at the last byte and has no
        // later one to try.
        for (auto at = std::size_t(double(whole.size() - 1) * from); at < whole.size(); ++at) {
            std::string bytes = whole;
            bytes[at] = char(bytes[at] ^ (1 << bit));
            if (plain)
                writeSave(data, bytes);
            else
                Files::replace(savePath(data), bytes);
            // The unreadable save is already in place at this point, so the launch starts from it.
            if (!saveParses(data)) return;
        }
        throw std::runtime_error("no flipped bit made the save unreadable");
    };
}

} // namespace

Json wholeNumberFields() {
    Json found = Json::object();
    for (const auto& record : records()) {
        Fields saved;
        record->savedFields(saved);
        for (const Fields::Field& field : saved.list()) {
            // A type is recognised by the address of its fieldType. Records without whole numbers
            // get no entry, which addField allows for.
            if (field.type == &fieldType<int>) found[record->saveName()][std::string(field.name)] = 32;
            // std::int64_t is long on some platforms and long long on others, so both are asked
            // for.
            if (field.type == &fieldType<std::int64_t> || field.type == &fieldType<long long>)
                found[record->saveName()][std::string(field.name)] = 64;
        }
    }
    return found;
}

Json heldRecords() {
    const auto store = EncryptedDatabase::instance();
    if (!store) throw std::runtime_error("the game has no save store");
    return Json::parse(store->GetSaveDataJson());
}

void addFieldCases(const Json& save, const Json& wholeNumbers, int sample, std::vector<Case>& cases) {
    std::vector<Case> all;
    FieldCases(save, wholeNumbers, all).addAll();
    // Counts over the cases of all records together: a sample of 3 out of 7 keeps numbers 0, 3 and
    // 6. The first test also keeps a sample of 0 from dividing by zero.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (sample <= 1 || i % std::size_t(sample) == 0) cases.push_back(std::move(all[i]));
}

void addRecordCases(const Json& save, std::vector<Case>& cases) {
    for (const auto& [record, fields] : save.items()) {
        // The damaged record itself may be lost, but the launch must then hold just what it would
        // if the save had never had that record.
        const Reference absent{"without " + record, writing(without(save, record))};
        const auto as = [&](const std::string& what, const Json& value) {
            Json changed = save;
            changed[record] = value;
            cases.push_back({fmt::format("record {} {}", record, what), true, {}, writing(changed), {absent}});
        };
        as("is a list", Json::array({1, 2}));
        as("is a number", 5);
    }
}

void addUnreadableCases(std::vector<Case>& cases) {
    const Reference lastGood{"the last good save", [](const fs::path& data) {
                                 const fs::path good = data / lastGoodSave;
                                 // With no good copy in the folder, the reference starts from the
                                 // save as it stands.
                                 if (fs::exists(good))
                                     fs::copy_file(good, savePath(data), fs::copy_options::overwrite_existing);
                             }};
    const auto add = [&](std::string name, FolderChange damage) {
        cases.push_back({std::move(name), true, {}, std::move(damage), {lastGood}});
    };
    // Changes the bytes of the file as stored, while the cases that use readPlainSave and
    // writeSave change the text inside it.
    const auto rewriting = [](std::function<std::string(const std::string&)> change) {
        return [change](const fs::path& data) { Files::replace(savePath(data), change(*Files::read(savePath(data)))); };
    };
    // Some of these are whole JSON, such as 42 and [], but hold no object and so no records;
    // others break off or are not JSON at all.
    for (const std::string text : {"", "[]", "42", "\"save\"", "{\"DataSO\":", "\xff\xfe{"})
        add(fmt::format("save holds '{}'", text), [text](const fs::path& data) { writeSave(data, text); });
    for (const double share : {0.0, 0.01, 0.5, 0.99})
        add(fmt::format("save cut to {}%", share * 100), rewriting([share](auto& bytes) { return cut(bytes, share); }));
    add("save without its last character", rewriting([](auto& bytes) { return bytes.substr(0, bytes.size() - 1); }));
    add("save's text without its last character", [](const fs::path& data) {
        const std::string text = readPlainSave(data);
        writeSave(data, text.substr(0, text.size() - 1));
    });
    add("save's text cut to 50%", [](const fs::path& data) { writeSave(data, cut(readPlainSave(data), 0.5)); });
    for (const unsigned seed : {1u, 2u, 3u})
        add(fmt::format("save garbled ({})", seed), rewriting([seed](auto& bytes) { return garbled(bytes, seed); }));
    for (const double at : {0.0, 0.3, 0.7, 1.0}) {
        add(fmt::format("save with a bit flipped at {}%", at * 100), flipping(false, at, 2));
        add(fmt::format("save's text with a bit flipped at {}%", at * 100), flipping(true, at, 5));
    }
    add("save with a member nested 200 deep", [](const fs::path& data) {
        std::string text = readPlainSave(data);
        // The last '}' closes the save's outermost object, so the member lands at its top level,
        // and the comma relies on another member before it. The brackets balance, which leaves the
        // depth as the one thing to refuse.
        text.insert(text.rfind('}'), ",\"junk\":" + std::string(200, '[') + std::string(200, ']'));
        writeSave(data, text);
    });
}

// An empty result means that the two are equal. Otherwise the count serves to find the closest
// reference, so a list of another length weighs as one difference.
std::vector<std::string> differences(const Json& got, const Json& wanted) {
    std::vector<std::string> found;
    differ(got, wanted, "", found);
    return found;
}

} // namespace ys
