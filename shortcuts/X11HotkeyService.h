#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QAbstractNativeEventFilter>

#include "shortcuts/IHotkeyService.h"

struct xcb_connection_t;

namespace echoloop::shortcuts {

// Global hotkeys on X11: each binding is a passive key grab on the root window, taken for every
// key code that carries the key's symbol and for each combination of Caps Lock and Num Lock, so
// the hotkey acts whatever the lock keys say. The presses arrive through Qt's native event
// filter, before any window sees them. GUI thread.
class X11HotkeyService : public IHotkeyService, public QAbstractNativeEventFilter {
public:
    /// The service on the application's X connection; null when Qt does not run on X11.
    static std::unique_ptr<X11HotkeyService> Create();
    ~X11HotkeyService() override;

    void Register(int id, const HotKeyBinding& binding) override;
    void Unregister(int id) override;
    void SetActivated(std::function<void(int)> activated) override { m_activated = std::move(activated); }
    QString Unavailable() const override { return {}; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    X11HotkeyService(xcb_connection_t* connection, uint32_t root);
    uint16_t NumLockMask() const;

    struct Grab {
        uint8_t keycode;
        uint16_t modifiers; // X modifier mask without the lock keys
    };
    xcb_connection_t* m_connection;
    uint32_t m_root;
    std::map<int, std::vector<Grab>> m_grabs;
    std::function<void(int)> m_activated;
};

} // namespace echoloop::shortcuts
