/*
 * Lets the frame work with the view through the IFrameView interface alone, by forwarding each
 * call to the view it was built with.
 */
#pragma once

#include "app/IFrameView.h"

// Declared only, so that includers of this header do not depend on the view's header.
class CRizeDUZuzerIvazidView;

namespace echoloop::app {

// The frame's access to the program's real view.
class ViewBridge : public IFrameView {
public:
    explicit ViewBridge(CRizeDUZuzerIvazidView& view) : m_view(view) {}

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandUi& ui) override;
    QWidget* Widget() override;
    void OnInitialUpdate() override;
    void OnDestroy() override;
    bool CancelOpening() override;
    void OpenRecentFile(const QString& path) override;
    void LayoutChildren() override;
    bool PlaylistActive() const override;
    void SetPlaylistActive(bool active) override;
    bool DictationMode() const override;
    void CloseDictation() override;
    void ClearLabelEdit() override;
    void ApplyPreferences(const Preferences& values) override;

private:
    // Not owned; the view must outlive the bridge.
    CRizeDUZuzerIvazidView& m_view;
};

} // namespace echoloop::app
