#include <csignal>

#include "app/CRizeDUZuzerIvazidApp.h"

int main(int argc, char** argv) {
    // A file-size limit (ulimit -f) would kill the process in the middle of a write. Ignored, the
    // write fails with EFBIG instead and is reported as a full disk is, the old file kept whole.
    std::signal(SIGXFSZ, SIG_IGN);
    const int info = CRizeDUZuzerIvazidApp::InfoOnly(argc, argv);
    if (info >= 0) {
        return info;
    }
    CRizeDUZuzerIvazidApp app(argc, argv);
    return app.Run();
}
