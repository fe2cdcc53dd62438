/*
 * Answers questions about the machine from the environment, the C library and the kernel. Each
 * call asks afresh and no state is shared, so the functions can be called in any order. Language
 * and country are cut from one locale name, and the model joins the system's name to the processor
 * type.
 */
#include "platform/device.h"

#include <cstdlib>
#include <fstream>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace ys::Device {

namespace {

/// Such as "pt_BR", without encoding or modifier.
std::string localeName() {
    // The first variable that is set and not empty decides: "pt_BR.UTF-8" gives "pt_BR".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string name = value;
        name = name.substr(0, name.find_first_of(".@"));
        // "C.UTF-8" is cut to "C", which ends the search, so the default stands even if a later
        // variable names a language.
        if (name != "C" && name != "POSIX") return name;
        break;
    }
    return "en_US";
}

utsname system() {
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

std::string language() {
    return localeName().substr(0, localeName().find('_'));
}

std::string country() {
    const std::string name = localeName();
    const auto separator = name.find('_');
    return separator == name.npos ? "" : name.substr(separator + 1);
}

bool isOnline() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool connected = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        connected |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(interfaces);
    return connected;
}

std::string model() {
    return std::string(system().sysname) + " " + processorType();
}

std::string name() {
    return system().nodename;
}

std::string processorType() {
    return system().machine;
}

int processorCount() {
    return int(sysconf(_SC_NPROCESSORS_ONLN));
}

int systemMemoryMegabytes() {
    // The product is shifted as a long and narrowed last: 4194304 pages of 4096 bytes give 16384.
    return int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

float residentMegabytes() {
    // Both counts are in pages, and stay 0 if the file cannot be opened.
    long totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return float(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace ys::Device
