#pragma once

#include <memory>

class CRizeDUZuzerIvazidView;
class QWidget;
struct ViewServices;

namespace echoloop::app {

/// The player with every feature installed: the one way the program and its tests build it.
std::unique_ptr<CRizeDUZuzerIvazidView> AssemblePlayer(const ViewServices& services,
                                                       QWidget* parent = nullptr);

} // namespace echoloop::app
