#pragma once

#include <cstdint>

namespace echoloop::bench {

/// What the running process holds at one moment, from /proc/self.
struct ProcessUsage {
    int64_t residentKiB = 0; // VmRSS
    int openFiles = 0;       // entries of /proc/self/fd
};

/// This process's usage now. Any thread.
ProcessUsage CurrentUsage();

} // namespace echoloop::bench
