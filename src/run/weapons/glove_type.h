#pragma once

namespace ys {

enum class GloveType { Right, Left };

} // namespace ys
