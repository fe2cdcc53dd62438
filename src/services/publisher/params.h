#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ys {

class Fields;

/// The parameters of one event. The publisher takes four values of each kind; one more is refused with an error.
struct Params {
    static Params New() { return {}; }
    Params& Set(std::string_view key, std::string_view value);
    Params& Set(std::string_view key, int value);
    Params& Set(std::string_view key, double value);

    void fields(Fields& f);

    std::map<std::string, std::string> stringVals;
    std::map<std::string, int> intVals;
    std::map<std::string, double> doubleVals;
    std::string customData;
};

} // namespace ys
