/*
 * Takes a fresh snapshot of the process's resident memory and open descriptors from Linux's /proc
 * on each call, keeping nothing between calls.
 */
#include "bench/soak/ProcessUsage.h"

#include <QDir>
#include <QFile>

namespace echoloop::bench {

ProcessUsage CurrentUsage() {
    ProcessUsage usage;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:")) {
                // "VmRSS:   5120 kB" gives 5120: the six-character label is cut off and the first
                // word kept.
                usage.residentKiB = line.mid(6).trimmed().split(' ').value(0).toLongLong();
            }
        }
    }
    // The listing itself holds one descriptor open while it reads the folder.
    usage.openFiles = int(QDir(QStringLiteral("/proc/self/fd"))
                              .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                              .size()) -
                      1;
    return usage;
}

} // namespace echoloop::bench
