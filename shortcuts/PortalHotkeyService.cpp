#include "shortcuts/PortalHotkeyService.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>

#include "shortcuts/core/VirtualKeys.h"

namespace {

// One entry of BindShortcuts' a(sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(PortalShortcut)

namespace echoloop::shortcuts {

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kSessionInterface = QStringLiteral("org.freedesktop.portal.Session");

// What each hotkey does, for the desktop's shortcut settings.
const char* const kDescriptions[kHotKeyCount] = {
    QT_TRANSLATE_NOOP("PortalHotkeyService", "播放/暂停"),
    QT_TRANSLATE_NOOP("PortalHotkeyService", "下一句"),
    QT_TRANSLATE_NOOP("PortalHotkeyService", "上一句"),
    QT_TRANSLATE_NOOP("PortalHotkeyService", "迷你显示"),
    QT_TRANSLATE_NOOP("PortalHotkeyService", "回句首"),
    QT_TRANSLATE_NOOP("PortalHotkeyService", "插入断点"),
    QT_TRANSLATE_NOOP("PortalHotkeyService", "删除断点"),
};

QString ShortcutId(int id) {
    return QStringLiteral("hotkey%1").arg(id);
}
} // namespace

QString PortalTrigger(const HotKeyBinding& binding) {
    if (binding.vk == 0 || binding.vk > 0xFF) {
        return {};
    }
    const uint16_t vk = static_cast<uint16_t>(binding.vk);
    QString key;
    if ((vk >= 0x30 && vk <= 0x39) || (vk >= 0x41 && vk <= 0x5A)) {
        key = QString(QChar(vk)).toLower();
    } else if (vk >= 0x70 && vk <= 0x87) {
        key = QStringLiteral("F%1").arg(vk - 0x70 + 1);
    } else {
        // The few named keys the default hotkeys use; other keys are left to the desktop to ask for.
        const std::pair<uint16_t, const char*> named[] = {
            {0xDC, "backslash"}, {0xDB, "bracketleft"}, {0xDD, "bracketright"}, {0xBB, "equal"},
            {0x20, "space"},     {0x21, "Prior"},       {0x22, "Next"},         {0x0D, "Return"},
        };
        for (const auto& [code, name] : named) {
            if (code == vk) {
                key = QString::fromLatin1(name);
            }
        }
    }
    if (key.isEmpty()) {
        return {};
    }
    QString trigger;
    if (binding.modifiers & kHotControl) {
        trigger += QStringLiteral("CTRL+");
    }
    if (binding.modifiers & kHotShift) {
        trigger += QStringLiteral("SHIFT+");
    }
    if (binding.modifiers & kHotAlt) {
        trigger += QStringLiteral("ALT+");
    }
    return trigger + key;
}

std::unique_ptr<PortalHotkeyService> PortalHotkeyService::Create() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return nullptr;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kInterface << QStringLiteral("version");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 3000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return nullptr; // no portal, or one without global shortcuts
    }
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    std::unique_ptr<PortalHotkeyService> service(new PortalHotkeyService);
    // The slot takes the whole message: a slot with the signal's own argument types connects only
    // once Qt has registered QDBusObjectPath by name, which at start-up it may not have done yet,
    // and the hotkeys would then be bound but never heard.
    if (!bus.connect(kService, kPath, kInterface, QStringLiteral("Activated"), QStringLiteral("osta{sv}"),
                     service.get(), SLOT(OnActivated(QDBusMessage)))) {
        return nullptr;
    }
    return service;
}

QString PortalHotkeyService::RequestPath(const QString& token) const {
    QString sender = QDBusConnection::sessionBus().baseService();
    sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

void PortalHotkeyService::Register(int id, const HotKeyBinding& binding) {
    m_active.insert(id);
    const auto known = m_bindings.find(id);
    if (known != m_bindings.end() && known->second == binding && !m_session.isEmpty()) {
        return;
    }
    m_bindings[id] = binding;
    if (m_session.isEmpty()) {
        CreateSession();
    } else {
        Bind();
    }
}

void PortalHotkeyService::Unregister(int id) {
    m_active.erase(id);
    if (m_active.empty()) {
        CloseSession();
    }
}

void PortalHotkeyService::CloseSession() {
    // A session still being made is closed when it arrives (OnSessionCreated).
    if (m_session.isEmpty()) {
        return;
    }
    QDBusMessage close =
        QDBusMessage::createMethodCall(kService, m_session, kSessionInterface, QStringLiteral("Close"));
    QDBusConnection::sessionBus().asyncCall(close);
    m_session.clear();
    // The next hotkey switched on starts a new session bound with only what is registered then.
    m_bindings.clear();
}

void PortalHotkeyService::CreateSession() {
    if (m_creating) {
        return;
    }
    m_creating = true;
    const QString token = QStringLiteral("echoloop%1").arg(m_nextToken++);
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(kService, RequestPath(token), kRequestInterface, QStringLiteral("Response"), this,
                SLOT(OnSessionCreated(uint, QVariantMap)));
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CreateSession"));
    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), token);
    // Each session its own token: a closed session's path may not yet be gone at the portal.
    options.insert(QStringLiteral("session_handle_token"), QStringLiteral("echoloop%1").arg(m_nextToken++));
    call << options;
    bus.asyncCall(call);
}

void PortalHotkeyService::OnSessionCreated(uint response, const QVariantMap& results) {
    m_creating = false;
    if (response != 0) {
        return; // refused: the keys act in the window alone
    }
    // A string by the interface's word, an object path from some desktops.
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    m_session = handle.metaType() == QMetaType::fromType<QDBusObjectPath>()
                    ? handle.value<QDBusObjectPath>().path()
                    : handle.toString();
    if (m_active.empty()) {
        CloseSession(); // every hotkey was switched off while the session was being made
    } else if (!m_session.isEmpty()) {
        Bind();
    }
}

void PortalHotkeyService::Bind() {
    QList<PortalShortcut> shortcuts;
    for (const auto& [id, binding] : m_bindings) {
        PortalShortcut shortcut{ShortcutId(id), {}};
        shortcut.properties.insert(
            QStringLiteral("description"),
            QCoreApplication::translate("PortalHotkeyService", kDescriptions[id < kHotKeyCount ? id : 0]));
        const QString trigger = PortalTrigger(binding);
        if (!trigger.isEmpty()) {
            shortcut.properties.insert(QStringLiteral("preferred_trigger"), trigger);
        }
        shortcuts << shortcut;
    }
    const QString token = QStringLiteral("echoloop%1").arg(m_nextToken++);
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(kService, RequestPath(token), kRequestInterface, QStringLiteral("Response"), this,
                SLOT(OnBound(uint, QVariantMap)));
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("BindShortcuts"));
    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), token);
    call << QVariant::fromValue(QDBusObjectPath(m_session)) << QVariant::fromValue(shortcuts) << QString()
         << options;
    bus.asyncCall(call);
}

void PortalHotkeyService::OnBound(uint, const QVariantMap&) {
    // What the desktop made of the triggers is its own business; activations say the rest.
}

void PortalHotkeyService::OnActivated(const QDBusMessage& message) {
    // (o session_handle, s shortcut_id, t timestamp, a{sv} options)
    const QList<QVariant> arguments = message.arguments();
    if (m_session.isEmpty() || arguments.size() < 2 ||
        arguments[0].value<QDBusObjectPath>().path() != m_session) {
        return;
    }
    const QString shortcut = arguments[1].toString();
    for (int id : m_active) {
        if (shortcut == ShortcutId(id) && m_activated) {
            const std::function<void(int)> activated = m_activated;
            activated(id);
            return;
        }
    }
}

} // namespace echoloop::shortcuts
