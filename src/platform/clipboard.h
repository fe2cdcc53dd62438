#pragma once

#include <string>

namespace ys {

/// The system's clipboard. Without a window the text is only kept in the process.
class Clipboard {
public:
    static std::string text();
    static void setText(const std::string& text);
};

} // namespace ys
