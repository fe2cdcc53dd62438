#pragma once

#include <string>

namespace ys {

/// Hands web and mail links to the system, without a shell.
class Links {
public:
    /// Answers false, with a warning in the log, for anything but an http, https or mailto link, or if opening fails.
    static bool open(const std::string& url);
    /// The last link that was accepted.
    static const std::string& last();
    /// Off until the windowed game turns it on: scripted runs and tests only record their links.
    static void setLaunching(bool on);
};

} // namespace ys
