#pragma once

#include <map>
#include <string>
#include <vector>

namespace ys {

/// Measured values by name, such as "run.cpu.median"; times in milliseconds, memory in megabytes.
using Results = std::map<std::string, double>;

/// As "name value" lines, to carry them out of a child process.
std::string resultsText(const Results& results);
Results resultsFrom(const std::string& text);

/// Adds "PREFIX.median" and "PREFIX.p99" of these frame times.
void addFrameTimes(Results& results, const std::string& prefix, std::vector<float> frameMs);

/// The processor and the number of cores, for the record.
std::string machineName();

} // namespace ys
