#pragma once

// Switching the computer off at the end of a sleep timer. The desktop's implementation asks the
// login manager; tests count the requests, so no test ever powers anything off.
class IPowerOff {
public:
    virtual ~IPowerOff() = default;
    /// Asks the system to power the computer off, not forced: the desktop may ask the user or
    /// refuse. Returns at once, without the answer. GUI thread.
    virtual void PowerOff() = 0;
};
