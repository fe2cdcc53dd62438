#pragma once

namespace ys {

/// The x at which a sensible player would want to be, given what lies ahead of the runner.
float chooseLane();

} // namespace ys
