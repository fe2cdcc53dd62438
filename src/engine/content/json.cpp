/*
 * Parses JSON text into a Document, and gives access to it through Reader, which checks and
 * converts each value as it is taken, and Writer, which fills values in place. Strictness decides
 * about a value of the wrong kind: a strict reading mostly fails, the others convert what has a
 * plain equivalent, and a tolerant one also notes numbers that it had to limit. Each Reader links
 * to the one it came from, so that an error can name the whole path to the value. Readers and
 * Writers point into the Document's data and do not keep it alive.
 */
#include "engine/content/json.h"

#include "engine/content/read_damage.h"
#include "engine/core/math.h"
#include "platform/json.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>

namespace ys {
namespace {

/// Copying and printing JSON recurse, so text from outside may not nest without end.
constexpr int maxNesting = 128;

// Accepts the text only if all of it is one number in the range of the type: "12" gives 12, but
// "12px", " 12" and "" give none.
template <class Number>
std::optional<Number> parseWhole(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// A whole number, and whether a tolerant reading found it beyond 64 bits, so that `value` is the nearest limit.
struct Whole {
    std::int64_t value;
    bool beyond;
};

// Stays with integers as long as it can, since a double holds every whole number only up to 2^53.
// What is left goes through asDouble(), so 2.0 passes even a strict reading.
Whole wholeNumber(const Reader& reader) {
    const Json& json = reader.json();
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    // Must come before the general integer case, where 9223372036854775808 would turn into a
    // negative number.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > std::uint64_t(largest)) {
        if (!reader.tolerant()) reader.fail("the number is too large");
        return {largest, true};
    }
    if (json.is_number_integer()) return {json.get<std::int64_t>(), false};
    // Read as a double, the text "9007199254740993" would lose its last digit and end in 2.
    if (reader.isText() && !reader.strict())
        if (const auto exact = parseWhole<std::int64_t>(reader.asText())) return {*exact, false};
    const double value = reader.asDouble();
    if (reader.strict() && value != std::floor(value)) reader.fail("expected a whole number");
    // In the default rounding mode halves go to the even neighbour: 2.5 reads as 2 and 3.5 as 4.
    const double rounded = std::nearbyint(value);
    // Beyond 64 bits the conversion gives the nearest limit; only a tolerant reading says so.
    return {toInt64(rounded), reader.tolerant() && !(rounded >= -0x1p63 && rounded < 0x1p63)};
}

/// A value beyond Int reads as the nearest limit in a tolerant reading, and is an error elsewhere.
template <class Int>
Int limited(const Reader& reader, Whole whole) {
    using Limits = std::numeric_limits<Int>;
    const auto value = std::clamp<std::int64_t>(whole.value, Limits::min(), Limits::max());
    // For 64 bits the clamp changes nothing, so only `beyond` tells that the value was already
    // limited. For int, 3000000000 becomes 2147483647 and fails this test by itself.
    if (value == whole.value && !whole.beyond) return Int(value);
    if (!reader.tolerant()) reader.fail("the number is too large");
    reader.noteDamage(fmt::format("{}: {} is beyond its type and reads as {}", reader.location(),
                                  reader.json().dump(-1, ' ', false, Json::error_handler_t::replace), value));
    return Int(value);
}

} // namespace

bool Reader::isNull() const {
    return _json->is_null();
}
bool Reader::isBool() const {
    return _json->is_boolean();
}
bool Reader::isNumber() const {
    return _json->is_number();
}
bool Reader::isText() const {
    return _json->is_string();
}
bool Reader::isArray() const {
    return _json->is_array();
}
bool Reader::isObject() const {
    return _json->is_object();
}

bool Reader::asBool() const {
    if (isBool()) return _json->get<bool>();
    if (!strict()) {
        if (isNumber()) return asDouble() != 0;
        if (*_json == "true" || *_json == "True") return true;
        if (*_json == "false" || *_json == "False") return false;
    }
    fail("expected true or false");
}

int Reader::asInt() const {
    return limited<int>(*this, wholeNumber(*this));
}

std::int64_t Reader::asInt64() const {
    return limited<std::int64_t>(*this, wholeNumber(*this));
}

float Reader::asFloat() const {
    // Limits the value before the conversion, which is undefined for a double outside the range of
    // float. Unlike asInt() this fails in no reading: 1e39 gives the largest float, and
    // noteDamage() drops the note unless the reading is tolerant.
    const double largest = std::numeric_limits<float>::max(), value = asDouble();
    const auto limited = float(clamp(value, -largest, largest));
    if (std::abs(value) > largest)
        noteDamage(fmt::format("{}: {} is beyond its type and reads as {}", location(), value, limited));
    return limited;
}

double Reader::asDouble() const {
    if (isNumber()) return _json->get<double>();
    // This cannot go round in circles: asBool() calls asDouble() only for a number.
    if (isBool() && !strict()) return asBool();
    // from_chars also accepts "inf" and "nan", which isfinite() turns away.
    if (isText() && !strict())
        if (const auto value = parseWhole<double>(asText()); value && std::isfinite(*value)) return *value;
    fail("expected a number");
}

std::string Reader::asText() const {
    if (isText()) return _json->get<std::string>();
    // The text is the JSON spelling, such as "5" or "true".
    if (!strict() && (isNumber() || isBool())) return _json->dump();
    fail("expected a text");
}

int Reader::size() const {
    if (!isArray()) fail("expected a list");
    return int(_json->size());
}

Reader Reader::operator[](int index) const {
    if (index < 0 || index >= size()) fail(fmt::format("expected at least {} elements", index + 1));
    Reader element((*_json)[std::size_t(index)], *_context);
    // The element keeps the address of this Reader for location(), so this one must outlive it. In
    // a chain such as reader["a"][0].asInt() the temporaries last long enough.
    element._parent = this;
    element._index = index;
    return element;
}

std::vector<std::string_view> Reader::keys() const {
    if (!isObject()) fail("expected an object");
    std::vector<std::string_view> names;
    // The names are views of the keys in the document, valid only while those members exist.
    for (const auto& member : _json->get_ref<const Json::object_t&>()) names.emplace_back(member.first);
    return names;
}

bool Reader::has(std::string_view key) const {
    // False, not an error, when the value is no object.
    return _json->contains(key);
}

Reader Reader::operator[](std::string_view key) const {
    // A value that is no object has no such member either, and fails with the same message.
    const auto found = _json->find(key);
    if (found == _json->end()) fail(fmt::format("\"{}\" is missing", key));
    Reader member(*found, *_context, found.key());
    member._parent = this;
    return member;
}

void Reader::noteDamage(std::string what) const {
    // Callers need not ask about the reading first: without a tolerant one and a place to collect
    // notes, this does nothing.
    if (tolerant() && _context->damage) _context->damage->note(location(), std::move(what));
}

void Reader::fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", location(), problem));
}

// Walks from the value outwards and puts each step in front. For "size" in row 2 of "rows" the
// path grows from ".size" to "[2].size" to ".rows[2].size", and then loses its first dot.
std::string Reader::location() const {
    std::string path;
    for (const Reader* level = this; level; level = level->_parent) {
        if (level->_index >= 0) path.insert(0, fmt::format("[{}]", level->_index));
        if (!level->_name.empty()) path.insert(0, fmt::format(".{}", level->_name));
    }
    if (path.starts_with('.')) path.erase(0, 1);
    return path.empty() ? _context->file : _context->file + ": " + path;
}

void Writer::setNull() {
    *_json = nullptr;
}
void Writer::set(bool value) {
    *_json = value;
}
void Writer::set(std::int64_t value) {
    *_json = value;
}
void Writer::set(double value) {
    *_json = value;
}
void Writer::set(std::string_view value) {
    *_json = value;
}
void Writer::setArray() {
    *_json = Json::array();
}
void Writer::setObject() {
    *_json = Json::object();
}

// Goes through the shortest decimal text that gives the same float, so 0.1f is stored as 0.1;
// widened directly it would be saved as 0.10000000149011612.
void Writer::set(float value) {
    // JSON has no infinity or NaN, and a null in their place would lose the field.
    const float largest = std::numeric_limits<float>::max();
    const float finite = std::isnan(value) ? 0 : clamp(value, -largest, largest);
    set(*parseWhole<double>(fmt::format("{}", finite)));
}

// A null becomes a list on the first call. Appending again may move the elements, so finish with
// one Writer before asking for the next.
Writer Writer::append() {
    return Writer(_json->emplace_back(), _style);
}

// A null becomes an object, and a missing member is added as null until it is set.
Writer Writer::operator[](std::string_view key) {
    return Writer((*_json)[std::string(key)], _style);
}

namespace {

/// Builds the value as the library's parser does, and refuses what stands inside more than maxNesting lists and
/// objects. (The library's parser that takes a callback for this searches the enclosing list at the end of each of its
/// objects, so a list of rows took time in proportion to its square.)
class NestingParser : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Parser = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    NestingParser(Json& root, const Reader& reader) : Parser(root), _reader(reader) {}

    // These hide the base functions, which are not virtual. That suffices because sax_parse is a
    // template on the handler's type and calls them directly.
    bool null() { return check(), Parser::null(); }
    bool boolean(bool value) { return check(), Parser::boolean(value); }
    bool number_integer(Json::number_integer_t value) { return check(), Parser::number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return check(), Parser::number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return check(), Parser::number_float(value, text);
    }
    bool string(Json::string_t& value) { return check(), Parser::string(value); }
    bool binary(Json::binary_t& value) { return check(), Parser::binary(value); }
    bool key(Json::string_t& name) { return check(), Parser::key(name); }
    // Checks before counting itself: the 129th list in a row still opens, having 128 around it,
    // but anything inside it fails.
    bool start_object(std::size_t size) { return check(), ++_open, Parser::start_object(size); }
    bool start_array(std::size_t size) { return check(), ++_open, Parser::start_array(size); }
    bool end_object() { return --_open, Parser::end_object(); }
    bool end_array() { return --_open, Parser::end_array(); }

private:
    void check() const {
        if (_open > maxNesting) _reader.fail("nested too deeply");
    }

    const Reader& _reader;
    int _open = 0; // lists and objects around the next value
};

} // namespace

// On the heap, so that its address stays the same when a Document is moved while Readers point
// here.
struct Document::Data {
    Json json;
    ReadContext context;
};

Document::Document() : _data(std::make_shared<Data>()) {}

Document Document::parse(std::string_view text, std::string file, Strictness strictness) {
    Document document;
    document._data->context = {std::move(file), strictness};
    // Serves only to name the file in messages, as the value it refers to is still being built.
    const Reader root = document.root();
    NestingParser parser(document.json(), root);
    try {
        Json::sax_parse(text, &parser, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Cuts off the library's tag, such as "[json.exception.parse_error.101] ", and fails
        // through the Reader to put the file's name in front.
        document.root().fail(message.substr(message.find("] ") + 2));
    }
    return document;
}

Reader Document::root() const {
    return {_data->json, _data->context};
}

Writer Document::writer(Writer::Style style) {
    return Writer(_data->json, style);
}

Json& Document::json() const {
    return _data->json;
}

std::string Document::text(bool indented) const {
    // An indent of -1 puts everything on one line. Invalid UTF-8 is replaced, where the default
    // handler would throw.
    return _data->json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

void Document::read(const Reader& reader) {
    // Copies the value, so it no longer depends on the document it came from. The old location
    // becomes the file name, so later errors still lead back to the place in the outer file.
    _data = std::make_shared<Data>(reader.json(), ReadContext{reader.location(), reader.context().strictness});
}

void Document::write(Writer writer) const {
    writer.json() = _data->json;
}

} // namespace ys
