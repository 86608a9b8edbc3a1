/*
 * Turns the resident page count, the second number in Linux's statm, into MiB.
 */
#pragma once

#include <fstream>

#include <unistd.h>

namespace bench {

inline double residentMib() {
    double pages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

}  // namespace bench
