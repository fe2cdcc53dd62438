#pragma once

#include "engine/routines/routine.h"

#include <cstddef>
#include <functional>

namespace ys {

/// Work on this many bytes of input, or fewer, is done within the frame: it costs well under a millisecond.
constexpr std::size_t backgroundWorkSize = 64 << 10;

/// Does `work` on `bytes` of input: at once when they are at most `backgroundWorkSize`, otherwise on a worker thread
/// that does such work one job at a time, waited for a frame at a time, so that no frame holds for input of any size.
/// What `work` touches must be the awaiting routine's own until the routine goes on; a routine stopped meanwhile drops
/// work not yet begun, and waits for work under way, before it ends.
Routine backgroundWork(std::size_t bytes, std::function<void()> work);

} // namespace ys
