#pragma once

#include <QString>

#include "app/core/Preferences.h"
#include "player/ICommandTarget.h"

class QWidget;

// What the main frame needs of the view besides its commands: its window, its life-cycle calls,
// and the few of its states that the display modes act on. Lets the frame run with a test view.
class IFrameView : public ICommandTarget {
public:
    /// The view's window, which becomes the frame's central widget.
    virtual QWidget* Widget() = 0;
    /// Once, after the frame is shown. GUI thread.
    virtual void OnInitialUpdate() = 0;
    /// Once, when the frame closes, before the window is destroyed; writes the view's exit settings.
    virtual void OnDestroy() = 0;
    /// While a recording is still being opened: ends that open and answers true; the frame then
    /// closes once the open has let go. False when nothing is being opened.
    virtual bool CancelOpening() = 0;
    /// A recent-file command chose path.
    virtual void OpenRecentFile(const QString& path) = 0;
    /// Places the view's children again after the frame changed the window's size.
    virtual void LayoutChildren() = 0;
    /// Whether the open file counts as a playlist item (split display parks this flag).
    virtual bool PlaylistActive() const = 0;
    virtual void SetPlaylistActive(bool active) = 0;
    /// Whether the dictation list is shown.
    virtual bool DictationMode() const = 0;
    /// Switches the dictation list off (the tray mode hides the window without it).
    virtual void CloseDictation() = 0;
    /// After a modal dialog the dictation list may open its in-place editor again.
    virtual void ClearLabelEdit() = 0;
    /// The preferences dialog was confirmed: the view's working copies take the new values at once.
    virtual void ApplyPreferences(const echoloop::app::Preferences& values) = 0;
};
