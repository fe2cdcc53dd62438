/*
 * Carries named measurements between text and a map, reduces frame times to a median and a 99th
 * percentile, and describes the machine. resultsFrom splits on whitespace, so a name that
 * resultsText writes must hold none, and reading stops at the first pair that does not parse.
 */
#include "bench/measure.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

namespace ys {

std::string resultsText(const Results& results) {
    std::string text;
    for (const auto& [name, value] : results) text += fmt::format("{} {}\n", name, value);
    return text;
}

Results resultsFrom(const std::string& text) {
    Results results;
    std::istringstream lines(text);
    std::string name;
    for (double value; lines >> name >> value;) results[name] = value;
    return results;
}

void addFrameTimes(Results& results, const std::string& prefix, std::vector<float> frameMs) {
    if (frameMs.empty()) return;
    std::ranges::sort(frameMs);
    // Nearest rank, so the answer is a time that occurred: of 10 frames, 0.99 gives rank 10 and
    // 0.5 rank 5.
    const auto at = [&](double fraction) {
        const auto index = std::size_t(std::ceil(fraction * double(frameMs.size())));
        return frameMs[std::clamp<std::size_t>(index, 1, frameMs.size()) - 1];
    };
    results[prefix + ".median"] = at(0.5);
    results[prefix + ".p99"] = at(0.99);
}

std::string machineName() {
    std::ifstream info("/proc/cpuinfo");
    std::string line, model = "an unknown processor";
    while (std::getline(info, line))
        if (line.starts_with("model name")) {
            model = line.substr(line.find(':') + 2);
            break;
        }
    return fmt::format("{}, {} cores", model, std::thread::hardware_concurrency());
}

} // namespace ys
