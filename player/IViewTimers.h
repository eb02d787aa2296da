#pragma once

#include <functional>

// The view's window timers 1-5. Every fire goes through the view's OnTimer(id); a test replaces
// this with one that never fires on its own and calls OnTimer itself.
class IViewTimers {
public:
    virtual ~IViewTimers() = default;
    /// (Re)starts timer id with period ms; fire(id) is called on every expiry.
    virtual void SetTimer(int id, int ms) = 0;
    virtual void KillTimer(int id) = 0;
    virtual bool IsRunning(int id) const = 0;
    /// Period the timer was last set to (for tests), -1 if never.
    virtual int Interval(int id) const = 0;
    virtual void SetHandler(std::function<void(int id)> fire) = 0;
};
