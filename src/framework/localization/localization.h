#pragma once

#include "engine/content/data_asset.h"
#include "framework/data/text_asset.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace ys {

/// The translation tables. Each is a CSV file of ids and texts, named by its language code: "de-DE.csv", "id.csv".
class LocalizationData : public DataAsset {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    void fields(Fields& f) override;

    bool hasFile(std::string_view fileName) const { return getFile(fileName) != nullptr; }
    const TextAsset* getFile(std::string_view fileName) const;
    /// Keys to texts, from the table of exactly that code or else the last one of its language. None without a table.
    std::optional<Dictionary> loadDictionary(std::string_view languageCode) const;

    /// Ids and their keys.
    TextAsset keys;
    std::vector<TextAsset> csvFiles;

private:
    const TextAsset* readBestCSV(std::string_view code) const;
};

/// Translates texts into the device's language. Until init() has found a table, every key answers itself.
class Localization {
public:
    static void init(const LocalizationData& data);
    static std::string localized(std::string_view key);
    /// For a derived service that follows a change of the device's language; nothing here.
    static void updateLanguage() {}
    /// Language and country, such as "pt-BR".
    static const std::string& countryCode() { return _languageCountryCode; }

    /// The codes of the languages that the studio tests with.
    static constexpr std::array<std::string_view, 23> debugLanguages{
        "ar",    "da-DK", "de-DE", "es-ES", "fr-CA", "fr-FR", "hi-IN", "hu-HU", "id", "it-IT", "iw-IL", "ja-JP",
        "ko-KR", "pl-PL", "pt-BR", "pt-PT", "ro",    "ru-RU", "sv-SE", "uk",    "vi", "zh-CN", "as-QQ"};

private:
    static inline std::string _languageCountryCode;
    static inline LocalizationData::Dictionary _languageDict;
};

/// The device's locale.
namespace LocalizationInterface {
std::string languageCode();
std::string countryCode();
std::string languageCountryCode();
} // namespace LocalizationInterface

} // namespace ys
