#include "shortcuts/CAccelDlg.h"

#include "player/IPrompts.h"
#include "settings/ISettingsStore.h"
#include "shortcuts/AccelDialogWindow.h"
#include "shortcuts/IHotkeyService.h"
#include "shortcuts/core/VirtualKeys.h"

using namespace echoloop::shortcuts;

CAccelDlg::CAccelDlg(ISettingsStore& settings) : m_settings(settings) {
    static_cast<AccelTable&>(*this) =
        LoadAccelTable(m_settings.ReadBinary(Keys::AccelValue.section, Keys::AccelValue.key),
                       m_settings.Read(Keys::AccelHotAddMark) != 0,
                       m_settings.Read(Keys::AccelHotDelMark) != 0, [this](int i) {
                           return m_settings.ReadString(QString::fromLatin1(Keys::kAccelStringSection),
                                                        Keys::AccelStringKey(i));
                       });
}

ShortcutTable CAccelDlg::StoredOrDefaultKeys() const {
    const std::optional<ShortcutTable> stored =
        DecodeShortcutTable(m_settings.ReadBinary(Keys::AccelValue.section, Keys::AccelValue.key));
    if (!stored) {
        return DefaultShortcutTable();
    }
    // The fields hold a byte of key and a byte of modifiers, as the hotkey control does.
    ShortcutTable keys = *stored;
    for (ShortcutRecord& key : keys) {
        key.vk &= 0xFF;
        key.modifiers &= 0xFF;
    }
    return keys;
}

bool CAccelDlg::DoModal(IPrompts& prompts, QWidget* parent) {
    AccelDialogWindow window(parent);
    window.SetKeys(StoredOrDefaultKeys());
    window.SetFixedKeys(m_fixedKeys);
    window.SetHotKeyBoxes(m_hotAddMark, m_hotDelMark);
    if (!prompts.RunDialog(window)) {
        return false;
    }
    Confirm(window);
    return true;
}

void CAccelDlg::Confirm(const AccelDialogWindow& window) {
    const ShortcutTable keys = window.Keys();
    const QString textSection = QString::fromLatin1(Keys::kAccelStringSection);
    for (int i = 0; i < kShortcutRecordCount; ++i) {
        const QString text = KeyText(keys[i]);
        SetKey(i, keys[i], text);
        m_settings.WriteString(textSection, Keys::AccelStringKey(i), text);
    }
    m_settings.Write(Keys::AccelValue, EncodeShortcutTable(keys));
    m_defaultsInUse = false;
    m_hotAddMark = window.InsertMarkHotKey();
    m_hotDelMark = window.DeleteMarkHotKey();
    m_settings.Write(Keys::AccelHotAddMark, m_hotAddMark ? 1 : 0);
    m_settings.Write(Keys::AccelHotDelMark, m_hotDelMark ? 1 : 0);
    m_settings.Flush();
}

void CAccelDlg::RegisterHotKeys(IHotkeyService& hotkeys) const {
    const HotKeyPlan plan = PlanHotKeys(*this);
    for (const auto& [id, binding] : plan.reg) {
        hotkeys.Register(id, binding);
    }
    for (int id : plan.release) {
        hotkeys.Unregister(id);
    }
}

void CAccelDlg::UnregisterHotKeys(IHotkeyService& hotkeys) const {
    for (int id = 0; id < kHotKeyCount; ++id) {
        hotkeys.Unregister(id);
    }
}
