#include "app/CRizeDUZuzerIvazidApp.h"

int main(int argc, char** argv) {
    const int info = CRizeDUZuzerIvazidApp::InfoOnly(argc, argv);
    if (info >= 0) {
        return info;
    }
    CRizeDUZuzerIvazidApp app(argc, argv);
    return app.Run();
}
