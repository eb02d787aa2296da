#pragma once

#include "timers/IPowerOff.h"

namespace echoloop::timers {

// Powers off through systemd-logind's PowerOff on the system bus, interactive, so the desktop's
// authentication agent may ask the user when policy wants it. A refusal changes nothing: the
// timer that asked simply fires again.
class LogindPowerOff final : public IPowerOff {
public:
    void PowerOff() override;
};

} // namespace echoloop::timers
