#pragma once

#include "bench/measure.h"

#include <filesystem>

namespace ys {

/// Times a clean build without the compiler cache in `folder`, a rebuild after one changed source file, and the tests
/// of that build: "build.clean", "build.oneFile" and "build.tests", in seconds.
Results timeBuilds(const std::filesystem::path& folder);

} // namespace ys
