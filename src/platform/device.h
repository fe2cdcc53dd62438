#pragma once

#include <string>

/// Facts about the machine that the game runs on.
namespace ys::Device {

/// Of the user's locale, such as "pt" and "BR"; "en" and "US" when none is set.
std::string language();
std::string country();

/// Whether a network is connected. It sends nothing to find out.
bool isOnline();

std::string model();
std::string name();
std::string processorType();
int processorCount();
int systemMemoryMegabytes();
/// What this process holds in memory now.
float residentMegabytes();

} // namespace ys::Device
