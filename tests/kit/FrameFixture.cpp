/*
 * Builds a main frame around fakes: the constructor opens the settings store, then MakeFrame
 * creates the frame and hands it the view and the desktop hooks.
 */
#include "tests/kit/FrameFixture.h"

#include "tests/support/QtApp.h"

namespace echoloop::test {

FrameFixture::AppFirst::AppFirst() {
    EnsureQtApp();
}

FrameFixture::FrameFixture() {
    m_settings = std::make_unique<SettingsStore>(IniPath());
}

FrameFixture::~FrameFixture() {
    if (m_frame) {
        m_frame->centralWidget()->setParent(nullptr); // the fake view owns its widget
    }
}

void FrameFixture::MakeFrame() {
    if (m_frame) {
        m_frame->centralWidget()->setParent(nullptr);
    }
    m_frame = std::make_unique<CMainFrame>(*m_settings, m_sounds, m_hotkeys, m_prompts);
    m_frame->SetView(&m_view);
    m_frame->SetUrlOpener([this](const QUrl& url) {
        m_urls.push_back(url);
        return m_urlOpens;
    });
    // Both hooks read their members at each call, so a test may change the answers after
    // MakeFrame.
    m_frame->SetTrayProbe([this] { return m_trayAvailable; });
}

} // namespace echoloop::test
