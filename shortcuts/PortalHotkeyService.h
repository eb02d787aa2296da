#pragma once

#include <map>
#include <memory>
#include <set>

#include <QObject>
#include <QString>
#include <QVariantMap>

#include "shortcuts/IHotkeyService.h"

class QDBusMessage;

namespace echoloop::shortcuts {

// Global hotkeys on Wayland through the desktop portal's GlobalShortcuts interface: one session
// while any hotkey is registered, the hotkeys bound in it with their keys as the preferred triggers
// (the desktop has the last word and may ask the user). The portal cannot unbind a single shortcut,
// so a released hotkey stays bound but its activations are ignored; once every hotkey is released
// the session is closed, so the desktop frees the keys for other programs. GUI thread.
class PortalHotkeyService : public QObject, public IHotkeyService {
    Q_OBJECT

public:
    /// The service when the session bus offers the portal's global shortcuts; null otherwise.
    static std::unique_ptr<PortalHotkeyService> Create();

    void Register(int id, const HotKeyBinding& binding) override;
    void Unregister(int id) override;
    void SetActivated(std::function<void(int)> activated) override { m_activated = std::move(activated); }
    QString Unavailable() const override { return {}; }

private slots:
    void OnSessionCreated(uint response, const QVariantMap& results);
    void OnBound(uint response, const QVariantMap& results);
    /// The portal's Activated(o session_handle, s shortcut_id, t timestamp, a{sv} options).
    void OnActivated(const QDBusMessage& message);

private:
    PortalHotkeyService() = default;
    /// The request object a call with token will answer on, so its Response is heard from the start.
    QString RequestPath(const QString& token) const;
    void CreateSession();
    void Bind();
    /// Ends the session at the portal, which releases all its shortcuts.
    void CloseSession();

    QString m_session; // empty until the portal made it
    bool m_creating = false;
    std::map<int, HotKeyBinding> m_bindings;
    std::set<int> m_active;
    int m_nextToken = 0;
    std::function<void(int)> m_activated;
};

/// The portal's trigger text for a key ("CTRL+SHIFT+a"); empty when the key has no name there.
QString PortalTrigger(const HotKeyBinding& binding);

} // namespace echoloop::shortcuts
