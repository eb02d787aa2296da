#pragma once

#include "shortcuts/IHotkeyService.h"

namespace echoloop::shortcuts {

// A desktop that offers the program no global key grabs: the keys keep working while the window
// has the focus, and the frame says once that they do no more.
class NoGlobalHotkeys : public IHotkeyService {
public:
    void Register(int, const HotKeyBinding&) override {}
    void Unregister(int) override {}
    void SetActivated(std::function<void(int)>) override {}
    QString Unavailable() const override;
};

} // namespace echoloop::shortcuts
