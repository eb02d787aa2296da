// The preferences dialog: every option read and written, the window-style byte, the speed
// step's range, and the view's copies taking the values at once.
#include "app/core/Preferences.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "app/CPreferenceDlg.h"
#include "player/core/CommandIds.h"
#include "tests/kit/FrameFixture.h"

using echoloop::test::FrameFixture;
namespace Cmd = echoloop::player::Cmd;
using namespace echoloop::app;

namespace {
// Control id of the box bound to the low byte of WINSTYLE; passed to CPreferenceDlg::Box.
constexpr int kRememberBox = 1132;
} // namespace

// Both helpers work on the whole stored word. Reading looks at the low byte alone, so 0xFF00FF00
// counts as not remembered although its upper bits are set. Writing replaces that byte with 0xFF
// or 0x00 and carries the upper 24 bits over, which is why a stored 1 comes back as 0xFF.
TEST(Preferences, TheRememberFlagIsTheLowestByteAndTheOtherBytesSurvive) {
    struct Case {
        uint32_t stored;
        bool remembers;
        bool remember;
        uint32_t written;
    };
    const Case cases[] = {
        {0xFF00FFFFu, true, false, 0xFF00FF00u}, // dictation and repeat mode bytes survive
        {0xFF00FF00u, false, true, 0xFF00FFFFu}, // checking again writes 0xFF back
        {1u, true, true, 0xFFu},                 // the default word: remembered
        {0x01u, true, false, 0x00u},
        {0u, false, false, 0u},
        {0xFFFFFF01u, true, true, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RemembersWindowStyle(c.stored), c.remembers) << std::hex << c.stored;
        EXPECT_EQ(WithRememberByte(c.stored, c.remember), c.written) << std::hex << c.stored;
    }
}

TEST(Preferences, TheSpeedStepTakesDigitsFromZeroToForty) {
    struct Case {
        const char* text;
        std::optional<int> step;
    };
    // Leading zeros are decimal, so "040" is 40. Empty text, a sign, an inner space, a number too
    // large for an int and a full-width digit all give nullopt rather than a clamped or partial
    // value.
    for (const Case& c :
         {Case{"0", 0}, Case{"10", 10}, Case{"40", 40}, Case{"040", 40}, Case{"41", std::nullopt},
          Case{"", std::nullopt}, Case{"-1", std::nullopt}, Case{"1 0", std::nullopt},
          Case{"99999999999999999999", std::nullopt}, Case{"４", std::nullopt}}) {
        EXPECT_EQ(ParseSpeedStep(QString::fromUtf8(c.text)), c.step) << c.text;
    }
}

TEST_F(FrameFixture, PreferencesShowTheStoredValuesAndOkWritesThemAllAndReachesTheView) {
    // The settings hold signed ints, so the word is cast on the way in and cast back to uint32_t
    // before it is compared below.
    m_settings->WriteInt("PREFERENCE", "WINSTYLE", static_cast<int>(0xFF00FFFFu));
    m_settings->WriteInt("PREFERENCE", "UNICODE", 1);
    m_settings->WriteInt("PREFERENCE", "RATIO", 25);
    MakeFrame();
    // The answer and the callback must be set before RunCommand, because the dialog is shown and
    // answered inside that call.
    m_prompts.dialogAnswer = true;
    m_prompts.onDialog = [](QWidget& widget) {
        auto& dialog = dynamic_cast<CPreferenceDlg&>(widget);
        EXPECT_TRUE(dialog.Box(kRememberBox)->isChecked());
        EXPECT_TRUE(dialog.Box(1117)->isChecked()); // UNICODE
        EXPECT_TRUE(dialog.Box(1114)->isChecked()); // AUTOJUMP by default
        EXPECT_FALSE(dialog.Box(1136)->isChecked());
        EXPECT_EQ(dialog.SpeedStepEdit()->text(), "25");
        dialog.Box(kRememberBox)->setChecked(false);
        dialog.Box(1114)->setChecked(false);
        dialog.Box(1136)->setChecked(true);
        dialog.Box(1135)->setChecked(true);
        dialog.SpeedStepEdit()->setText("0"); // accepted: the speed commands then change nothing
    };
    ASSERT_TRUE(m_frame->RunCommand(Cmd::Preferences));

    auto& s = *m_settings;
    EXPECT_EQ(static_cast<uint32_t>(s.ReadInt("PREFERENCE", "WINSTYLE", 0)), 0xFF00FF00u);
    // The -1 default tells a key that was never written from one stored as 0.
    EXPECT_EQ(s.ReadInt("PREFERENCE", "AUTOJUMP", -1), 0);
    EXPECT_EQ(s.ReadInt("PREFERENCE", "CLOSELYRIC", -1), 1);
    EXPECT_EQ(s.ReadInt("PREFERENCE", "AUTOCOLLECT", -1), 1);
    EXPECT_EQ(s.ReadInt("PREFERENCE", "RATIO", -1), 0);
    EXPECT_EQ(s.ReadInt("PREFERENCE", "UNICODE", -1), 1);
    // This test neither seeds these last four options nor touches their boxes, yet OK stores them
    // too, with their default values.
    EXPECT_EQ(s.ReadInt("PREFERENCE", "RECPROMPT", -1), 1);
    EXPECT_EQ(s.ReadInt("PREFERENCE", "AUTOADAPT", -1), 1);
    EXPECT_EQ(s.ReadInt("PREFERENCE", "GLOBALSPEED", -1), 0);
    EXPECT_EQ(s.ReadInt("PREFERENCE", "JUKU", -1), 0);

    // One OK hands the view exactly one set of values; the assertion also guards the index below.
    ASSERT_EQ(m_view.preferences.size(), 1u);
    const Preferences& p = m_view.preferences[0];
    EXPECT_FALSE(p.rememberWindowStyle);
    EXPECT_FALSE(p.autoJump);
    EXPECT_TRUE(p.closeSubtitleWithDictation);
    EXPECT_EQ(p.speedStep, 0);
    EXPECT_EQ(m_view.labelEditClears, 1);
}

TEST_F(FrameFixture, TheLearnerExtrasAreOnUntilSwitchedOffAndTheSwitchIsKept) {
    // Seeding 0 makes the fourth box start unchecked, while the three unseeded extras start
    // checked. The test then flips one box each way and expects the two untouched extras to be
    // stored as 1.
    m_settings->WriteInt("LEARNER", "SHOWPLACE", 0);
    MakeFrame();
    m_prompts.dialogAnswer = true;
    m_prompts.onDialog = [](QWidget& widget) {
        auto& dialog = dynamic_cast<CPreferenceDlg&>(widget);
        for (int id : {2001, 2002, 2003}) {
            EXPECT_TRUE(dialog.Box(id)->isChecked()) << id;
        }
        EXPECT_FALSE(dialog.Box(2004)->isChecked());
        dialog.Box(2001)->setChecked(false);
        dialog.Box(2004)->setChecked(true);
    };
    ASSERT_TRUE(m_frame->RunCommand(Cmd::Preferences));
    EXPECT_EQ(m_settings->ReadInt("LEARNER", "RESUME", -1), 0);
    EXPECT_EQ(m_settings->ReadInt("LEARNER", "TRANSCRIPT", -1), 1);
    EXPECT_EQ(m_settings->ReadInt("LEARNER", "CHECKDICTATION", -1), 1);
    EXPECT_EQ(m_settings->ReadInt("LEARNER", "SHOWPLACE", -1), 1);
    ASSERT_EQ(m_view.preferences.size(), 1u);
    EXPECT_FALSE(m_view.preferences[0].resumeWhereLeft);
    EXPECT_TRUE(m_view.preferences[0].showPlace);
}

TEST_F(FrameFixture, ASpeedStepOutsideTheRangeIsRefusedAndTheDialogStaysOpen) {
    MakeFrame();
    // One answer per showing: the first OK is refused because of the step 41, and the second is
    // accepted with 15.
    m_prompts.dialogAnswers = {true, true};
    int shown = 0;
    // The counter is captured by reference, so the callback must not run after this test body
    // ends.
    m_prompts.onDialog = [&shown](QWidget& widget) {
        auto& dialog = dynamic_cast<CPreferenceDlg&>(widget);
        ++shown;
        if (shown == 1) {
            dialog.SpeedStepEdit()->setText("41");
        } else {
            EXPECT_EQ(dialog.SpeedStepEdit()->text(), "41"); // as the learner left it
            dialog.SpeedStepEdit()->setText("15");
        }
    };
    m_frame->RunCommand(Cmd::Preferences);
    EXPECT_EQ(shown, 2);
    ASSERT_EQ(m_prompts.messages.size(), 1);
    // The single message names the upper limit, and the refused 41 never reaches RATIO, which ends
    // at 15.
    EXPECT_TRUE(m_prompts.messages[0].contains("40"));
    EXPECT_EQ(m_settings->ReadInt("PREFERENCE", "RATIO", -1), 15);
}

TEST_F(FrameFixture, CancelledPreferencesChangeNothing) {
    MakeFrame();
    m_prompts.dialogAnswer = false;
    m_prompts.onDialog = [](QWidget& widget) {
        // The box is changed first, so a cancel that still saved would show up in WINSTYLE.
        dynamic_cast<CPreferenceDlg&>(widget).Box(kRememberBox)->setChecked(false);
    };
    m_frame->RunCommand(Cmd::Preferences);
    // Reading back -1 means the key is still absent: cancelling does not even write the defaults.
    EXPECT_EQ(m_settings->ReadInt("PREFERENCE", "WINSTYLE", -1), -1);
    EXPECT_TRUE(m_view.preferences.empty());
}
