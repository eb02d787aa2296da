// Where each recording was left: remembered when it is closed, put back when it is opened again.
#include <QDir>

#include <gtest/gtest.h>

#include "app/core/Preferences.h"
#include "engine/IEditor.h"
#include "engine/ISelection.h"
#include "marks/core/MarksFile.h"
#include "player/core/CommandIds.h"
#include "player/core/StatusPanes.h"
#include "subtitles/CSubtitleBar.h"
#include "tests/kit/ViewHarness.h"
#include "tests/support/TestFiles.h"

namespace Cmd = echoloop::player::Cmd;
namespace EditorState = echoloop::engine::EditorState;
namespace PlayState = echoloop::player::PlayState;
namespace StatusPane = echoloop::player::StatusPane;
using echoloop::test::ReadBytes;
using echoloop::test::ViewHarness;
using echoloop::test::WriteBytes;

namespace {

// Sentence n of the lesson spans frames (n - 1) * 132300 to n * 132300, so sentence 3 runs from
// 264600 to 396900.
constexpr uint32_t kSentenceFrames = 132300; // 3 s at 44100 Hz
// The stamps mark starts only. The fourth sentence has no closing stamp, yet the tests count it as
// a full sentence.
const QByteArray kFourSentences = "[00:00.000]a\r\n[00:03.000]b\r\n[00:06.000]c\r\n[00:09.000]d\r\n";

// A 12 s lesson of four 3 s sentences, opened with the memory kept in the harness's folder.
QString StartWithLesson(ViewHarness& h) {
    // The path is set before Start(), so it is already in place when the view comes up and when
    // the lesson is first opened.
    h.resumeFile = h.Path("state/echoloop/resume");
    h.settings->WriteInt("ITERATE", "TIMES", 3);
    h.Start();
    return h.OpenLesson("lesson.wav", 12, kFourSentences);
}

// Repeat mode, on to sentence 3, one step slower: the learner's place when the lesson is closed.
void WorkUpToSentence3(ViewHarness& h) {
    auto& v = *h.view;
    v.OnCommand(Cmd::RepeatMode);
    // Two steps from sentence 1 lead to sentence 3, and the single Slower below takes the speed
    // from 100 to 90.
    v.OnCommand(Cmd::NextSentence);
    v.OnCommand(Cmd::NextSentence);
    v.OnCommand(Cmd::Slower);
    h.Advance(500);
    // A failed ASSERT returns from this helper only. The calling test runs on, so its later
    // failures may just be the echo of one here.
    ASSERT_EQ(v.m_sentence, 3);
    ASSERT_EQ(v.m_speed, 90);
}

// The view has two players: the editor, and the speed player that plays stretched sentences. Each
// has its own state and its own play flag, so both pairs must be at rest before the view counts as
// silent.
void ExpectNothingPlaying(const CRizeDUZuzerIvazidView& v) {
    EXPECT_EQ(v.m_editor->GetState(), EditorState::Idle);
    EXPECT_EQ(v.m_speedPlayer->GetState(), EditorState::Idle);
    EXPECT_EQ(v.m_playState, PlayState::Stopped);
    EXPECT_EQ(v.m_speedPlayState, PlayState::Stopped);
}

} // namespace

TEST(ResumePlace, BackAtTheSentenceAtItsSpeedInRepeatModeWithNothingPlaying) {
    // The two ways a recording gets closed must leave the same memory behind. The lambdas capture
    // nothing, which is what lets them be stored as plain function pointers.
    const struct {
        const char* closedBy;
        void (*close)(ViewHarness&);
    } cases[] = {
        {"opening another recording", [](ViewHarness& h) { ASSERT_TRUE(h.Open(h.MakeWav("other.wav", 2))); }},
        {"ending the program",
         [](ViewHarness& h) {
             // Destroy() and Start() take the harness through a whole exit and restart, so the
             // place can only come back through what was kept outside the view.
             h.Destroy();
             h.Start();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closedBy);
        ViewHarness h;
        const QString lesson = StartWithLesson(h);
        WorkUpToSentence3(h);
        c.close(h);

        ASSERT_TRUE(h.Open(lesson));
        // Taken after the close step, because the exit case ends one view and starts another. A
        // reference from before would not outlive Destroy().
        auto& v = *h.view;
        EXPECT_EQ(v.m_sentence, 3);
        EXPECT_EQ(v.m_repeatMode, 1);
        EXPECT_EQ(v.m_selection->GetSelStart(), 2 * kSentenceFrames);
        EXPECT_EQ(v.m_selection->GetSelEnd(), 3 * kSentenceFrames);
        EXPECT_EQ(v.m_speed, 90);
        ExpectNothingPlaying(v);
        EXPECT_EQ(h.frame.statusMessages.last(), "回到上次停下的地方：第 3 句，速度 90%");
        h.Advance(200);
        EXPECT_EQ(v.accessibleDescription(), "第 3 句，共 4 句");

        // Play takes up the sentence at the remembered speed, stretched and ready.
        v.OnCommand(Cmd::PlayPause);
        EXPECT_EQ(v.m_speedPlayer->GetState(), EditorState::Playing);
        // At 90% the 132300 frames stretch to 132300 * 100 / 90 = 147000. The tolerance is 2% of
        // the unstretched length, 2646 frames, as stretching need not hit the exact count.
        EXPECT_NEAR(double(v.m_speedPlayer->GetSelection().GetLength()), kSentenceFrames * 100.0 / 90,
                    kSentenceFrames * 0.02);
    }
}

TEST(ResumePlace, TheBarShowsTheSentenceComeBackToAndThePaneItsSpeed) {
    // Frame 200000 lies between 132300 and 264600, hence sentence 2 and text "b". Its pane is
    // expected to be empty because normal speed shows no percentage there.
    const struct {
        const char* name;
        void (*work)(ViewHarness&);
        const char* bar;
        const char* pane;
    } cases[] = {
        {"repeat mode at sentence 3, slower", WorkUpToSentence3, "c", "90%"},
        {"normal mode, the cursor in sentence 2",
         [](ViewHarness& h) { h.view->m_selection->SetPosition(200000); }, "b", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewHarness h;
        // The setup of StartWithLesson is repeated here because this lesson needs a header line in
        // front of its marks.
        h.resumeFile = h.Path("state/echoloop/resume");
        h.settings->WriteInt("ITERATE", "TIMES", 3);
        h.Start();
        // A marks file this program wrote: its header is only the file format's tag.
        const QString lesson = h.OpenLesson("lesson.wav", 12, "[Echoloop:03.01.00]\r\n" + kFourSentences);
        auto& v = *h.view;
        v.OnCommand(Cmd::SubtitleBar);
        c.work(h);
        ASSERT_TRUE(h.Open(h.MakeWav("other.wav", 2)));
        v.OnCommand(Cmd::Stop);

        ASSERT_TRUE(h.Open(lesson));
        EXPECT_EQ(v.m_subtitleText, c.bar);
        // The text is checked in the view and again in the bar itself, so a view that updates its
        // own copy without passing it on is caught.
        EXPECT_EQ(v.findChild<CSubtitleBar*>()->Text(), c.bar);
        EXPECT_EQ(h.frame.panes[StatusPane::PlayStatus], c.pane);
    }
}

TEST(ResumePlace, NormalModeComesBackToItsCursor) {
    ViewHarness h;
    const QString lesson = StartWithLesson(h);
    auto& v = *h.view;
    // 200000 is on no sentence boundary, so coming back to the start of sentence 2 (132300)
    // instead of the exact cursor would fail.
    v.m_selection->SetPosition(200000);
    ASSERT_TRUE(h.Open(h.MakeWav("other.wav", 2)));
    v.OnCommand(Cmd::RepeatMode); // the other recording is left in repeat mode
    v.OnCommand(Cmd::Stop);

    ASSERT_TRUE(h.Open(lesson));
    // The view was in repeat mode just before, so this also shows that the mode belongs to the
    // recording and does not carry over from the last one.
    EXPECT_EQ(v.m_repeatMode, 0);
    EXPECT_EQ(v.m_selection->GetPosition(), 200000u);
    EXPECT_EQ(v.m_speed, 100);
    ExpectNothingPlaying(v);
}

TEST(ResumePlace, AChangedRecordingOrAVanishedSentenceStartsAtSentence1) {
    // The first case changes nothing and serves as the control: it shows that a 1 in the other
    // cases comes from the change, not from a memory that was never kept.
    const struct {
        const char* what;
        void (*change)(ViewHarness&, const QString& lesson);
        int sentence;
    } cases[] = {
        {"nothing changed", [](ViewHarness&, const QString&) {}, 3},
        {"the recording was replaced", [](ViewHarness& h, const QString&) { h.MakeWav("lesson.wav", 13); },
         1},
        {"re-cut into two sentences",
         [](ViewHarness&, const QString& lesson) {
             // Only two sentences are left, so the remembered number 3 points past the end.
             WriteBytes(echoloop::marks::MarksPathFor(lesson), "[00:00.000]a\r\n[00:06.000]b\r\n");
         },
         1},
        {"re-cut into more sentences",
         [](ViewHarness&, const QString& lesson) {
             // Sentence 3 now spans 4 s to 8 s instead of 6 s to 9 s. The place is kept by
             // sentence number, so it comes back to 3 at the new start.
             WriteBytes(echoloop::marks::MarksPathFor(lesson),
                        "[00:00.000]a\r\n[00:02.000]b\r\n[00:04.000]c\r\n[00:08.000]d\r\n");
         },
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ViewHarness h;
        const QString lesson = StartWithLesson(h);
        WorkUpToSentence3(h);
        ASSERT_TRUE(h.Open(h.MakeWav("other.wav", 2)));
        // The change must come after the other recording is open, when the lesson's place has been
        // remembered. Made earlier, it would not be a change behind the memory's back.
        c.change(h, lesson);

        ASSERT_TRUE(h.Open(lesson));
        auto& v = *h.view;
        EXPECT_EQ(v.m_sentence, c.sentence);
        // Sentences count from 1 and m_marks from 0. Reading the start from m_marks keeps the
        // check valid for every cut in the table.
        EXPECT_EQ(v.m_selection->GetSelStart(), v.m_marks[c.sentence - 1]);
        ExpectNothingPlaying(v);
    }
}

TEST(ResumePlace, SwitchedOffNothingIsRestoredAndNothingWritten) {
    ViewHarness h;
    const QString lesson = StartWithLesson(h);
    WorkUpToSentence3(h);
    auto& v = *h.view;
    ASSERT_TRUE(h.Open(h.MakeWav("other.wav", 2)));
    const QByteArray remembered = ReadBytes(h.resumeFile);
    // Without this, the comparison at the end could pass with two empty files.
    ASSERT_FALSE(remembered.isEmpty());

    echoloop::app::Preferences switchedOff;
    switchedOff.resumeWhereLeft = false;
    v.TellPreferences(switchedOff); // as the preferences dialog does
    v.OnCommand(Cmd::Stop);
    ASSERT_TRUE(h.Open(lesson));
    // The memory still holds sentence 3 at 90%, so 1 and 100 show that it is ignored, not that it
    // is missing.
    EXPECT_EQ(v.m_sentence, 1);
    EXPECT_EQ(v.m_speed, 100);
    // Moves the lesson to sentence 2, so that a write on closing would differ from the remembered
    // sentence 3. Both ways of closing follow: opening another recording, then the exit.
    v.OnCommand(Cmd::NextSentence);
    ASSERT_TRUE(h.Open(h.MakeWav("other.wav", 2)));
    h.Destroy();
    EXPECT_EQ(ReadBytes(h.resumeFile), remembered);
}

// Opening another recording says so in the status bar; at exit, when the status bar is going
// away, a message box says it.
TEST(ResumePlace, AMemoryThatCannotBeWrittenIsTold) {
    ViewHarness h;
    // A plain file in the middle of the path makes creating the folder fail whatever the user's
    // rights are, which removing write permission would not do for root.
    ASSERT_TRUE(WriteBytes(h.Path("blocker"), "a file where the state folder should be"));
    h.resumeFile = h.Path("blocker/echoloop/resume");
    h.Start();
    h.OpenLesson("lesson.wav", 12, kFourSentences);
    h.view->OnCommand(Cmd::RepeatMode);
    h.view->OnCommand(Cmd::NextSentence);

    ASSERT_TRUE(h.Open(h.MakeWav("other.wav", 2)));
    // last() needs a non-empty list, so this has to stop the test first.
    ASSERT_FALSE(h.frame.statusMessages.isEmpty());
    EXPECT_TRUE(h.frame.statusMessages.last().startsWith("没能记下这个录音学到了哪里"))
        << h.frame.statusMessages.last().toStdString();
    // The failed write is reported but does not hold up the opening of the new recording.
    EXPECT_EQ(h.view->m_loadedMediaPath, h.Path("other.wav"));

    h.Destroy();
    // Exactly one message box also proves that the earlier failure, on opening other.wav, was told
    // in the status bar alone.
    ASSERT_EQ(h.prompts.messages.size(), 1);
    EXPECT_TRUE(h.prompts.messages[0].startsWith("|没能记下这个录音学到了哪里"))
        << h.prompts.messages[0].toStdString();
}
