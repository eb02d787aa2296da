/*
 * Checks which settings the view restores at start and writes when it is destroyed. A test puts
 * values into the harness settings before Start, changes the live view, calls Destroy and then
 * reads the settings, which are still usable after the view has gone.
 */
#include <gtest/gtest.h>

#include "player/core/CommandIds.h"
#include "tests/kit/ViewHarness.h"

using echoloop::test::ViewHarness;
namespace Cmd = echoloop::player::Cmd;

namespace {
int StoredStyle(ViewHarness& h) {
    // The fallback 12345 matches no expected word, so a missing entry cannot pass for a stored
    // one.
    return h.settings->ReadInt("PREFERENCE", "WINSTYLE", 12345);
}
} // namespace

TEST(WindowStyle, TheDefaultRestoresNothingButKeepsRemembering) {
    ViewHarness h;
    h.Start();
    EXPECT_EQ(h.view->m_repeatMode, 0);
    EXPECT_EQ(h.view->m_rememberWindowStyle, 1);
    h.view->m_repeatMode = 1;
    h.Destroy();
    // The word is compared unsigned because 0xFF0000FF does not fit a positive int. Its lowest
    // byte is the remember flag and its highest the repeat mode set above.
    EXPECT_EQ(static_cast<uint32_t>(StoredStyle(h)), 0xFF0000FFu);
}

TEST(WindowStyle, RepeatModeComesBackWhenRemembered) {
    ViewHarness h;
    h.settings->WriteInt("PREFERENCE", "WINSTYLE", static_cast<int>(0xFF0000FFu));
    h.Start();
    EXPECT_EQ(h.view->m_repeatMode, 1);
}

TEST(WindowStyle, NotRememberedRestoresAndWritesNothing) {
    ViewHarness h;
    // The highest byte asks for repeat mode, but the lowest is 0, so nothing is restored. The same
    // word must still be there after Destroy, although repeat mode was switched on meanwhile.
    h.settings->WriteInt("PREFERENCE", "WINSTYLE", static_cast<int>(0xFF00FF00u));
    h.Start();
    EXPECT_EQ(h.view->m_repeatMode, 0);
    EXPECT_EQ(h.view->m_rememberWindowStyle, 0);
    h.view->m_repeatMode = 1;
    h.Destroy();
    EXPECT_EQ(static_cast<uint32_t>(StoredStyle(h)), 0xFF00FF00u);
}

TEST(ExitSettings, DisplayTypeIsWrittenOnlyWhenItChanged) {
    ViewHarness h;
    h.Start();
    h.Destroy();
    // The fallback -1 coming back shows that no entry was written.
    EXPECT_EQ(h.settings->ReadInt("VIEW", "TYPE", -1), -1);

    ViewHarness changed;
    changed.Start();
    changed.view->OnCommand(Cmd::SpectrumDisplay); // 烈焰
    changed.Destroy();
    EXPECT_EQ(changed.settings->ReadInt("VIEW", "TYPE", -1), 2);
}

TEST(ExitSettings, ATakeVolumeIsNotWrittenAtZeroVolume) {
    ViewHarness h;
    h.settings->WriteInt("VIEW", "RECVOLUME", 77);
    h.Start();
    // Slider value 65535 brings the volume to 0, the state in which the stored 77 must survive
    // Destroy.
    h.view->OnVolumeSlider(65535);
    EXPECT_EQ(h.view->m_volume, 0);
    h.Destroy();
    EXPECT_EQ(h.settings->ReadInt("VIEW", "RECVOLUME", -1), 77);
}
