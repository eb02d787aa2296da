#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/CMainFrame.h"
#include "app/IFrameView.h"
#include "settings/SettingsStore.h"
#include "shortcuts/IHotkeyService.h"
#include "tests/support/ViewFakes.h"

namespace echoloop::test {

// A view that handles the commands it is told to and records what reaches it; or, given a real
// view's command target, lets that one answer every command.
class FakeView : public IFrameView {
public:
    ICommandTarget* realCommands = nullptr;
    QSet<int> handled;
    QSet<int> checked;
    std::vector<int> commands;
    QStringList opened;
    bool playlistActive = false;
    bool dictation = false;
    int labelEditClears = 0;
    int layouts = 0;
    bool destroyed = false;
    QWidget widget;

    bool OnCommand(int id) override {
        if (realCommands) {
            return realCommands->OnCommand(id);
        }
        if (!handled.contains(id)) {
            return false;
        }
        commands.push_back(id);
        return true;
    }
    bool OnUpdateCommand(int id, CommandUi& ui) override {
        if (realCommands) {
            return realCommands->OnUpdateCommand(id, ui);
        }
        if (!handled.contains(id)) {
            return false;
        }
        ui.checked = checked.contains(id);
        return true;
    }
    QWidget* Widget() override { return &widget; }
    void OnInitialUpdate() override {}
    void OnDestroy() override { destroyed = true; }
    bool CancelOpening() override {
        cancelledOpens += opening ? 1 : 0;
        return opening;
    }
    bool opening = false; ///< a recording is being opened: closing the frame cancels it first
    int cancelledOpens = 0;
    void OpenRecentFile(const QString& path) override { opened << path; }
    void LayoutChildren() override { ++layouts; }
    bool PlaylistActive() const override { return playlistActive; }
    void SetPlaylistActive(bool active) override { playlistActive = active; }
    bool DictationMode() const override { return dictation; }
    void CloseDictation() override { dictation = false; }
    void ClearLabelEdit() override { ++labelEditClears; }
    void ApplyPreferences(const echoloop::app::Preferences& values) override {
        preferences.push_back(values);
    }
    std::vector<echoloop::app::Preferences> preferences;
};

// Global hotkeys that remember what is registered; a test presses one through activated.
class RecordingHotkeys : public IHotkeyService {
public:
    std::map<int, echoloop::shortcuts::HotKeyBinding> registered;
    std::function<void(int)> activated;
    QString unavailable;

    void Register(int id, const echoloop::shortcuts::HotKeyBinding& binding) override {
        registered[id] = binding;
    }
    void Unregister(int id) override { registered.erase(id); }
    void SetActivated(std::function<void(int)> fn) override { activated = std::move(fn); }
    QString Unavailable() const override { return unavailable; }
    /// Whether any hotkey is registered.
    bool Registered() const { return !registered.empty(); }
};

// A frame on the offscreen platform with a temp settings file and fakes around it.
class FrameFixture : public ::testing::Test {
protected:
    FrameFixture();
    ~FrameFixture() override;
    /// Builds (or rebuilds) the frame on the current settings file.
    void MakeFrame();
    QString IniPath() const { return m_dir.filePath(QStringLiteral("echoloop.ini")); }

    struct AppFirst {
        AppFirst();
    } m_appFirst; // widgets below need the application
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    CountingSounds m_sounds;
    ScriptedPrompts m_prompts;
    RecordingHotkeys m_hotkeys;
    FakeView m_view;
    std::vector<QUrl> m_urls;
    bool m_urlOpens = true;      // what the desktop's handler answers
    bool m_trayAvailable = true; // whether the desktop shows a system tray
    std::unique_ptr<CMainFrame> m_frame;
};

} // namespace echoloop::test
