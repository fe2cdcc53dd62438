#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ys {

/// What one piece of work in a child process gave: its text, or why it gave none.
struct ChildResult {
    bool passed = false;
    std::string output;  // what the work returned
    std::string failure; // empty when it passed: the exception's text, a signal or the time-out
};

/// The game keeps its state for the launch, so each game that a tool plays wants a process of its own. Runs each piece
/// of work in a forked copy of this process, `jobs` at a time, and gives the results in the order of the work. A child
/// that outlives `timeoutSeconds` (0: no limit) is killed. A child's output should stay small: it is read at its end.
std::vector<ChildResult> runApart(const std::vector<std::function<std::string()>>& work, int jobs = 1,
                                  int timeoutSeconds = 0);

} // namespace ys
