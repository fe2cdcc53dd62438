#pragma once

#include <string>

namespace ys {

// Placeholder: uploads nothing. Lines that an upload logs must begin with "[VelnoAnalytics" or "[VelnoAPI", or the
// log manager forwards them in turn.
class VelnoAnalytics {
public:
    static void addLog(const std::string& /*logJSON*/) {}
    static void setLogList(const std::string& /*logListJSON*/) {}
};

} // namespace ys
