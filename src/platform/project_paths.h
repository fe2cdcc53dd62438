#pragma once

#include <string>

namespace ys {

/// The folder that holds assets/, data/ and config/.
std::string projectFolder();
/// The folder that holds the programs and whatever the build prepares for them.
std::string buildFolder();

} // namespace ys
