/*
 * Runs each piece of work in a forked child that sends its text back through a pipe of its own.
 * The parent keeps up to `jobs` children going, polls for ended ones, and reads a pipe only once
 * its child has ended. A leading 0 byte in the text marks an exception's message.
 */
#include "driver/child_process.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <map>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ys {
namespace {

using Clock = std::chrono::steady_clock;

struct Running {
    std::size_t index = 0;
    int output = -1; // the read end of the child's pipe
    Clock::time_point started;
    // Tells a time-out from other signals, so resultOf tests it first.
    bool killed = false;
};

/// Writes the work's text, or its failure after a 0 byte, and ends the child without running the parent's exit code.
[[noreturn]] void runChild(const std::function<std::string()>& work, int output) {
    std::string text;
    int code = 0;
    try {
        text = work();
    } catch (const std::exception& error) {
        text = std::string(1, '\0') + error.what();
        code = 1;
    }
    // One write may take only part of the text, so the loop goes on from where it stopped.
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = write(output, text.data() + written, text.size() - written);
        if (count <= 0) break;
        written += std::size_t(count);
    }
    close(output);
    // _exit does not flush stdio, so what the work printed would be lost without this.
    std::fflush(nullptr);
    _exit(code);
}

// Reads up to end of file, which comes only when every write end is closed; hence the parent
// closes its own copy right after the fork.
std::string readAll(int file) {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(file, buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(count));
    return text;
}

ChildResult resultOf(const Running& child, int status) {
    std::string text = readAll(child.output);
    close(child.output);
    ChildResult result;
    if (child.killed) {
        result.failure = "took too long";
    } else if (WIFSIGNALED(status)) {
        result.failure = fmt::format("ended by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
    } else if (!text.empty() && text.front() == '\0') {
        result.failure = text.substr(1);
    } else if (WEXITSTATUS(status) != 0) {
        result.failure = fmt::format("exit code {}", WEXITSTATUS(status));
    } else {
        result.passed = true;
        result.output = std::move(text);
    }
    return result;
}

} // namespace

std::vector<ChildResult> runApart(const std::vector<std::function<std::string()>>& work, int jobs, int timeoutSeconds) {
    std::vector<ChildResult> results(work.size());
    std::map<pid_t, Running> running;
    std::size_t next = 0;
    while (next < work.size() || !running.empty()) {
        // Fills the free places; a `jobs` of 0 or less counts as 1.
        while (next < work.size() && int(running.size()) < std::max(jobs, 1)) {
            int ends[2];
            if (pipe(ends) != 0) throw std::runtime_error("no pipe for a child");
            // Text still buffered here would be copied into the child and printed twice.
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child < 0) throw std::runtime_error("cannot start a child");
            if (child == 0) {
                close(ends[0]);
                runChild(work[next], ends[1]);
            }
            close(ends[1]);
            running[child] = {next++, ends[0], Clock::now()};
        }
        int status = 0;
        // WNOHANG returns 0 while no child has ended, and only then are time-outs checked and the
        // loop sleeps. After an end it goes straight back to fill the free place.
        if (const pid_t ended = waitpid(-1, &status, WNOHANG); ended > 0) {
            const auto found = running.find(ended);
            if (found == running.end()) continue;
            results[found->second.index] = resultOf(found->second, status);
            running.erase(found);
            continue;
        }
        for (auto& [pid, child] : running)
            if (timeoutSeconds > 0 && !child.killed &&
                Clock::now() - child.started > std::chrono::seconds(timeoutSeconds)) {
                // The killed child stays in the map until waitpid reports it, and the flag keeps
                // it from being killed again.
                child.killed = true;
                kill(pid, SIGKILL);
            }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return results;
}

} // namespace ys
