#pragma once

#include "platform/log.h"

#include <string>

namespace ys {

/// For the tools that play the game unattended: counts what a launch logs beyond plain lines and warnings, for as long
/// as it lives, and keeps the first of it.
class LogWatch {
public:
    /// With `echo`, also prints each of these records on stderr as it comes, for a person who watches a long run.
    explicit LogWatch(bool echo = false);

    /// How many exceptions, assertions and errors were logged.
    int count() const { return _exceptions + _errors; }

    /// Throws when an exception or an assertion was logged.
    void throwOnExceptions() const;
    /// "; 3 errors, the first: ...", or nothing when none was logged.
    std::string errorNote() const;

private:
    int _exceptions = 0, _errors = 0;
    std::string _first;
    Log::Subscription _subscription;
};

} // namespace ys
