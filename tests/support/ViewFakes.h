#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QStringList>

#include "engine/ISoundPlayer.h"
#include "player/IDesktopShell.h"
#include "player/IFrameHost.h"
#include "player/IPrompts.h"
#include "player/IViewTimers.h"
#include "timers/IPowerOff.h"

// Stand-ins for what the view and the frame take from the window and the desktop. Header-only:
// the view's tests, the frame's tests and the audio-path tests share them.
namespace echoloop::test {

// Answers questions from a script and remembers every message shown. A dialog is first handed to
// onDialog (to fill in its fields as the learner would), then answered.
class ScriptedPrompts : public IPrompts {
public:
    void Message(const QString& text, const QString& caption, Icon) override {
        messages.append(caption + "|" + text);
    }
    bool AskYesNo(const QString& text, const QString&) override {
        questions.append(text);
        return yesNoAnswers.empty() ? false : TakeFront(yesNoAnswers);
    }
    /// Asked in the same list and answered from the same script as AskYesNo; noted in confirmations.
    bool Confirm(const QString& text, const QString& caption) override {
        confirmations.append(text);
        return AskYesNo(text, caption);
    }
    std::optional<FileChoice> OpenFile(const QString&) override { return TakeChoice(); }
    std::optional<FileChoice> OpenFileIn(const QString&, const QString& folder) override {
        openFolders.append(folder);
        return TakeChoice();
    }
    std::optional<QString> ChooseFolder(const QString& title) override {
        folderTitles.append(title);
        return folderAnswers.empty() ? std::nullopt : TakeFront(folderAnswers);
    }
    std::optional<FileChoice> SaveFile(const QString&) override { return TakeChoice(); }
    bool RunDialog(QWidget& dialog) override {
        if (onDialog) {
            onDialog(dialog);
        }
        return dialogAnswers.empty() ? dialogAnswer : TakeFront(dialogAnswers);
    }

    QStringList messages;
    QStringList questions;
    QStringList confirmations; ///< the questions whose default answer is No
    std::deque<bool> yesNoAnswers;
    std::deque<std::optional<FileChoice>> fileAnswers; ///< for OpenFile, OpenFileIn and SaveFile
    std::deque<std::optional<QString>> folderAnswers;
    QStringList openFolders;  ///< the folders OpenFileIn started in
    QStringList folderTitles; ///< the titles ChooseFolder was shown with
    std::deque<bool> dialogAnswers;
    bool dialogAnswer = false; ///< once dialogAnswers is used up
    std::function<void(QWidget&)> onDialog;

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
    void ShowMicrophoneOpen(bool open) override { microphoneShown = open; }
    void ShowStatusMessage(const QString& text) override { statusMessages.append(text); }
    void ShowPlace(const QString& text) override { place = text; }
    void ShowDictationScore(const QString& text) override { dictationScore = text; }

    QString panes[5];
    bool microphoneShown = false;
    QString place;
    QString dictationScore;
    QStringList statusMessages;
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

class CountingSounds : public echoloop::engine::ISoundPlayer {
public:
    void PlayResource(const QString& name) override { resources.append(name); }
    void Beep(int frequency, int ms) override { beeps.push_back({frequency, ms}); }
    QStringList resources;
    std::vector<std::pair<int, int>> beeps;
};

// Remembers the folders shown and the programs started; starting succeeds unless told otherwise.
class RecordingShell : public IDesktopShell {
public:
    void OpenFolder(const QString& path) override { folders.append(path); }
    bool StartProgram(const QString& path) override {
        programs.append(path);
        return startSucceeds;
    }
    QStringList folders;
    QStringList programs;
    bool startSucceeds = true;
};

// Counts the power-off requests of the sleep timers; nothing is ever switched off.
class CountingPowerOff : public IPowerOff {
public:
    void PowerOff() override { ++requests; }
    int requests = 0;
};

} // namespace echoloop::test
