#pragma once

#include <string>

namespace ys::NumberParser {

/// Three significant digits, a comma for the point and one of 32 suffixes: "1,23M". Beyond those, "ERR".
std::string parseNumber(double number);
/// Logs the text of a hundred powers of eight.
void testParse();

} // namespace ys::NumberParser
