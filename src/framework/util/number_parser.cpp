/*
 * Shortens large numbers for display by taking three digits from their scientific form and adding
 * a suffix for each power of a thousand. testParse logs a run of samples.
 */
#include "framework/util/number_parser.h"

#include "engine/core/format.h"
#include "platform/log.h"

#include <array>
#include <cmath>

namespace ys::NumberParser {

std::string parseNumber(double number) {
    static constexpr std::array suffixes{"",   "K",  "M",  "B",  "T",  "Q",  "AA", "BB", "CC", "DD", "EE",
                                         "FF", "GG", "HH", "II", "JJ", "KK", "LL", "MM", "NN", "OO", "PP",
                                         "QQ", "RR", "SS", "TT", "UU", "VV", "WW", "XX", "YY", "ZZ"};
    // The negated test also sends NaN, and every negative number, to the plain text.
    if (!(number >= 1000) || std::isinf(number)) return toText(number);

    // Digits and exponent come from one rounding, so that a carry moves both: "1.000e+05".
    const std::string scientific = fmt::format("{:.3e}", number);
    const std::size_t exponent = *parseInt(scientific.substr(scientific.find('e') + 1));
    if (exponent / 3 >= suffixes.size()) return "ERR";
    // 1234567 becomes "1.235e+06", whose digits are cut to "123". Exponent 6 puts the comma after
    // the first, giving "1,23M"; with exponent 5 there is none: "123K".
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, 2);
    if (exponent % 3 < 2) digits.insert(exponent % 3 + 1, ",");
    return digits + suffixes[exponent / 3];
}

void testParse() {
    double number = 1;
    for (int i = 0; i < 100; ++i) {
        number *= 8;
        Log::info("Parsing : {} - {}", toText(number), parseNumber(number));
    }
}

} // namespace ys::NumberParser
