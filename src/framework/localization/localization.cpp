/*
 * Loads the translations for the device's locale and answers lookups by key. init asks the device
 * for its language and country, loadDictionary picks a CSV file for that code and joins it with
 * the keys file by id, and localized searches the result. The state is static: one dictionary
 * serves the whole program, and another init replaces it.
 */
#include "framework/localization/localization.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "platform/device.h"
#include "platform/log.h"

#include <algorithm>

namespace ys {

REGISTER(LocalizationData);

namespace {

using Row = std::pair<std::string, std::string>;

/// The rows in their order. There is no quoting: the value is all that follows the first comma.
std::vector<Row> loadCSV(const TextAsset& file) {
    std::vector<Row> rows;
    for (const std::string& line : split(file.text(), '\n')) {
        const auto comma = line.find(',');
        // A row such as ",text" has no id and is skipped like one without a comma, whereas "id,"
        // is kept with an empty value.
        if (comma == line.npos || comma == 0) {
            Log::info("[Localization::loadCSV] Possible Load CSV ERROR, each row must contain 2 values");
            continue;
        }
        // Lines are split at "\n" alone, so Windows line endings would leave a "\r" at the end of
        // the value.
        Row row{line.substr(0, comma), replaceAll(line.substr(comma + 1), "\r", "")};
        // A repeated id overwrites the earlier row in place: the last value wins, at the first
        // position.
        const auto earlier = std::ranges::find(rows, row.first, &Row::first);
        (earlier == rows.end() ? rows.emplace_back() : *earlier) = std::move(row);
    }
    return rows;
}

// "pt-BR" gives "pt". Without a hyphen find returns npos, and the whole code comes back, as for
// "id".
std::string_view languageOf(std::string_view code) {
    return code.substr(0, code.find('-'));
}

std::string getCode(std::string_view codeName, std::string (*ask)()) {
    Log::info("Getting Language code: {}", codeName);
    const std::string code = ask();
    Log::info("Language code {}: {}", codeName, code);
    return code;
}

} // namespace

void LocalizationData::fields(Fields& f) {
    f("keys", keys)("csvFiles", csvFiles);
}

// The pointer leads into csvFiles and holds only until that vector is changed.
const TextAsset* LocalizationData::getFile(std::string_view fileName) const {
    const auto file = std::ranges::find(csvFiles, fileName, &TextAsset::name);
    return file == csvFiles.end() ? nullptr : &*file;
}

const TextAsset* LocalizationData::readBestCSV(std::string_view code) const {
    if (const TextAsset* exact = getFile(code)) return exact;
    const TextAsset* best = nullptr;
    // There is no early exit, so the last match stays: for "fr-BE", the files "fr-CA" and "fr-FR"
    // in this order give "fr-FR".
    for (const TextAsset& file : csvFiles)
        if (languageOf(file.name()) == languageOf(code)) best = &file;
    return best;
}

std::optional<LocalizationData::Dictionary> LocalizationData::loadDictionary(std::string_view languageCode) const {
    const TextAsset* table = readBestCSV(languageCode);
    if (!table) return std::nullopt;
    const auto rows = loadCSV(*table);
    const Dictionary texts(rows.begin(), rows.end());
    Dictionary result;
    // The keys row "7,PLAY" and the table row "7,Jouer" give PLAY the text Jouer. An id without a
    // text is left out, so its key later answers itself; if two ids share a key, the later one
    // wins.
    for (const auto& [id, key] : loadCSV(keys))
        if (const auto text = texts.find(id); text != texts.end()) result[key] = text->second;
    return result;
}

void Localization::init(const LocalizationData& data) {
    _languageCountryCode = LocalizationInterface::languageCountryCode();
    Log::info("[Localization::languageCountryCode] Code: {}", _languageCountryCode);
    _languageDict = data.loadDictionary(_languageCountryCode).value_or(LocalizationData::Dictionary{});
}

std::string Localization::localized(std::string_view key) {
    const auto entry = _languageDict.find(key);
    return entry == _languageDict.end() ? std::string(key) : entry->second;
}

std::string LocalizationInterface::languageCode() {
    return getCode("getLanguage", Device::language);
}

std::string LocalizationInterface::countryCode() {
    return getCode("getCountry", Device::country);
}

std::string LocalizationInterface::languageCountryCode() {
    // A statement of its own fixes the order of the two device queries and their log lines, which
    // a single expression would leave open.
    const std::string language = languageCode();
    return language + "-" + countryCode();
}

} // namespace ys
