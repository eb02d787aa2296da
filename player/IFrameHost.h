#pragma once

#include <QString>

class QIcon;

// What the view needs of the main frame: the status bar, the title, the recent-file list,
// the display mode. Lets the view be tested without a frame.
class IFrameHost {
public:
    virtual ~IFrameHost() = default;
    /// Status pane by its StatusPane index (player/core/StatusPanes.h).
    virtual void SetPaneText(int pane, const QString& text) = 0;
    virtual QString PaneText(int pane) const = 0;
    virtual void SetPaneWidth(int pane, int width, bool stretch) = 0;
    virtual void SetTitle(const QString& title) = 0;
    virtual void AddRecentFile(const QString& path) = 0;
    virtual bool IsSplitDisplay() const = 0;
    virtual void SetBigIcon(const QIcon& icon) = 0;
    /// Whether the program's window holds the keyboard focus.
    virtual bool HasFocus() const = 0;
    /// Shows in the status bar, beside the panes, that the microphone is open (or no longer).
    virtual void ShowMicrophoneOpen(bool open) = 0;
    /// The learner's place (sentence, count, play) beside the status panes; empty hides it.
    virtual void ShowPlace(const QString& text) = 0;
    /// The lesson's dictation score beside the status panes; empty hides it.
    virtual void ShowDictationScore(const QString& text) = 0;
    /// A passing notice in the status bar, for what the learner should know but need not answer.
    virtual void ShowStatusMessage(const QString& text) = 0;
};
