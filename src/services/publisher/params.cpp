/*
 * Collects an event's values through chained Set calls. The argument's type picks one of three
 * maps, and each map has its own limit of four, so a full map of strings still leaves room for
 * numbers.
 */
#include "services/publisher/params.h"

#include "engine/content/fields.h"
#include "platform/log.h"

namespace ys {

namespace {

template <class T>
void put(std::map<std::string, T>& values, std::string_view key, T value) {
    // The size is tested before the key is looked up, so once four are held, a new value for a
    // known key is refused too.
    if (values.size() >= 4)
        Log::error("You cannot set more than 4 string values for event parameters.");
    else
        values[std::string(key)] = std::move(value);
}

} // namespace

Params& Params::Set(std::string_view key, std::string_view value) {
    put(stringVals, key, std::string(value));
    return *this;
}

Params& Params::Set(std::string_view key, int value) {
    put(intVals, key, value);
    return *this;
}

Params& Params::Set(std::string_view key, double value) {
    put(doubleVals, key, value);
    return *this;
}

void Params::fields(Fields& f) {
    f("stringVals", stringVals)("intVals", intVals)("doubleVals", doubleVals)("customData", customData);
}

} // namespace ys
