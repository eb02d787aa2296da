#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "app/core/SettingsStore.h"
#include "engine/EngineContext.h"
#include "engine/ISoundPlayer.h"
#include "engine/devices/ManualAudioDevice.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IFrameHost.h"
#include "player/IPrompts.h"
#include "player/IViewTimers.h"

namespace echoloop::test {

// Answers questions from a script and remembers every message shown.
class ScriptedPrompts : public IPrompts {
public:
    void Message(const QString& text, const QString& caption, Icon) override {
        messages.append(caption + "|" + text);
    }
    bool AskYesNo(const QString& text, const QString&) override {
        questions.append(text);
        return yesNoAnswers.empty() ? false : TakeFront(yesNoAnswers);
    }
    std::optional<FileChoice> OpenFile(const QString&) override { return TakeChoice(); }
    std::optional<FileChoice> SaveFile(const QString&) override { return TakeChoice(); }
    bool RunDialog(QWidget&) override { return dialogAnswers.empty() ? false : TakeFront(dialogAnswers); }

    QStringList messages;
    QStringList questions;
    std::deque<bool> yesNoAnswers;
    std::deque<std::optional<FileChoice>> fileAnswers;
    std::deque<bool> dialogAnswers;

private:
    template <typename T> static T TakeFront(std::deque<T>& queue) {
        T value = queue.front();
        queue.pop_front();
        return value;
    }
    std::optional<FileChoice> TakeChoice() {
        return fileAnswers.empty() ? std::nullopt : TakeFront(fileAnswers);
    }
};

class FakeFrame : public IFrameHost {
public:
    void SetPaneText(int pane, const QString& text) override { panes[pane] = text; }
    QString PaneText(int pane) const override { return panes[pane]; }
    void SetPaneWidth(int, int, bool) override {}
    void SetTitle(const QString& text) override { title = text; }
    void AddRecentFile(const QString& path) override { recent.append(path); }
    bool IsSplitDisplay() const override { return false; }
    void SetBigIcon(const QIcon&) override {}
    bool HasFocus() const override { return false; }

    QString panes[5];
    QString title;
    QStringList recent;
};

// Timers that never fire on their own: the test calls OnTimer.
class ManualTimers : public IViewTimers {
public:
    void SetTimer(int id, int ms) override { running[id] = ms; }
    void KillTimer(int id) override { running.erase(id); }
    bool IsRunning(int id) const override { return running.count(id) != 0; }
    int Interval(int id) const override {
        auto it = running.find(id);
        return it == running.end() ? -1 : it->second;
    }
    void SetHandler(std::function<void(int)>) override {}
    std::map<int, int> running;
};

class CountingSounds : public ISoundPlayer {
public:
    void PlayResource(const QString& name) override { resources.append(name); }
    void Beep(int frequency, int ms) override { beeps.push_back({frequency, ms}); }
    QStringList resources;
    std::vector<std::pair<int, int>> beeps;
};

// The view with the real engine on the manual audio device, scripted prompts and a temp
// settings file. Time moves only through Advance.
class ViewHarness {
public:
    ViewHarness();
    ~ViewHarness();

    /// Rebuilds the view (after settings were prepared) and runs OnInitialUpdate.
    void Start();
    /// Moves the audio clock and the tick by ms (a tick every 50 ms; timer 4 when it elapses).
    void Advance(int ms);
    /// A mono or stereo 16-bit WAV of tone bursts: burstMs of tone, then gapMs of silence, repeated.
    QString MakeWav(const QString& name, int seconds, int rate = 44100, int channels = 1, int burstMs = 0,
                    int gapMs = 0);
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    bool Open(const QString& path);
    /// Ends the view as the window's close does.
    void Destroy();

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> settings;
    std::shared_ptr<engine::ManualAudioDevice> device;
    std::unique_ptr<engine::EngineContext> engine;
    ScriptedPrompts prompts;
    FakeFrame frame;
    ManualTimers timers;
    CountingSounds sounds;
    std::unique_ptr<CRizeDUZuzerIvazidView> view;

private:
    int m_pauseLeftMs = -1;
    bool m_destroyed = false;
};

/// A QApplication for widget tests (created once).
void EnsureApplication();

} // namespace echoloop::test
