#pragma once
// The process's resident memory, for the long runs that check memory stays flat.
#include <cstdlib>
#include <fstream>
#include <string>

namespace ms {

// VmRSS from /proc/self/status in kB; -1 where it cannot be read.
inline long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace ms
