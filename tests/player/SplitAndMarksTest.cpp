/*
 * Tests how a recording is cut into sentences, by the automatic split at pauses and by marks set
 * and removed by hand. Commands go to the view, and the tests then read its marks, texts and
 * regions, which must stay in step: with n marks there are n lyric entries and n - 1 regions, one
 * between each pair of neighbours. Some tests also save and reopen, since marks pass through
 * milliseconds on disk and come back slightly moved. The noise level dialog is tested on its own.
 */
#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/IRegions.h"
#include "engine/ISelection.h"
#include "marks/CDialogSilence.h"
#include "player/core/CommandIds.h"
#include "tests/kit/ViewHarness.h"
#include "tests/support/TestFiles.h"

using echoloop::test::ReadBytes;
using echoloop::test::ViewHarness;
namespace Cmd = echoloop::player::Cmd;

TEST(AutoSplit, CutsToneBurstsAtTheirPausesAndRebuildsTextsAndRegions) {
    ViewHarness h;
    h.Start();
    // 2 s of tone, 1 s of silence, ten times.
    ASSERT_TRUE(h.Open(h.MakeWav("bursts.wav", 30, 44100, 1, 2000, 1000)));
    auto& v = *h.view;
    v.OnCommand(Cmd::AutoSplit);
    EXPECT_TRUE(h.prompts.messages.isEmpty()) << h.prompts.messages.join(";").toStdString();
    // After the first mark at 1, one mark at least a window (14112 frames) into each pause.
    ASSERT_GE(v.m_markCount, 10);
    EXPECT_EQ(v.m_marks[0], 1u);
    // Tone and pause together last 3 s, or 132300 frames, and the pause is the last 44100 of them.
    // For k = 1 the pause runs from 88200 to 132300, so the mark must lie from 102312 up to
    // 132299. The loop ends at 9 because only ten marks are guaranteed above.
    for (uint32_t k = 1; k <= 9; ++k) {
        const uint32_t pauseStart = k * 132300 - 44100, pauseEnd = k * 132300;
        EXPECT_GE(v.m_marks[k], pauseStart + 14112) << k;
        EXPECT_LT(v.m_marks[k], pauseEnd) << k;
    }
    EXPECT_EQ(v.m_editor->GetRegions().GetCount(), v.m_markCount - 1);
    EXPECT_EQ(v.m_regionIds.size(), v.m_markCount - 1);
    EXPECT_EQ(v.m_lyricHeader, "[Echoloop:03.01.00]");
    EXPECT_EQ(v.m_lyrics.size(), v.m_markCount);
    EXPECT_EQ(v.m_marksDirty, 1);

    // The cut survives a save and a reopen.
    const int marks = v.m_markCount;
    v.OnCommand(Cmd::SaveMarks);
    // Copied before the reopen, which fills m_marks anew from the file.
    const uint32_t second = v.m_marks[1];
    ASSERT_TRUE(h.Open(h.Path("bursts.wav")));
    // Reading may add its own end mark 200 frames before the end when the last pause mark lies
    // well before it; every mark that was saved comes back.
    EXPECT_GE(v.m_markCount, marks);
    EXPECT_LE(v.m_markCount, marks + 1);
    // One millisecond is 44.1 frames, so dropping the fraction moves a mark by less than 45
    // frames.
    EXPECT_NEAR(double(v.m_marks[1]), double(second), 45); // through milliseconds and back
}

// A split rebuilds every line: texts the learner has are only given up when the learner says so,
// and a hasty Enter (the default, No) keeps them.
TEST(AutoSplit, MarksWithTextsAreSplitAgainOnlyWhenTheLearnerAgrees) {
    ViewHarness h;
    h.Start();
    // Three stamped lines, of which the middle one is empty. That is why the question speaks of 2
    // texts and not 3.
    const QByteArray lesson = "[ti:Lesson]\r\n[00:00.000]one\r\n[00:02.500]\r\n[00:05.000]three\r\n";
    const QString wav = h.MakeWav("bursts.wav", 30, 44100, 1, 2000, 1000);
    ASSERT_TRUE(echoloop::test::WriteBytes(h.Path("bursts.lrc"), lesson));
    ASSERT_TRUE(h.Open(wav));
    auto& v = *h.view;
    const int marks = v.m_markCount;
    h.prompts.yesNoAnswers = {false};
    v.OnCommand(Cmd::AutoSplit);
    EXPECT_EQ(h.prompts.confirmations,
              QStringList{"重新断句会丢掉现有的 2 句文本，无法撤销。\n仍然重新断句吗？"});
    EXPECT_EQ(v.m_markCount, marks);
    EXPECT_EQ(v.m_lyrics.value(2).m_text, "three");
    // Declining must leave no trace: the same marks, the same texts and nothing to save.
    EXPECT_EQ(v.m_marksDirty, 0);

    h.prompts.yesNoAnswers = {true};
    v.OnCommand(Cmd::AutoSplit);
    // The list keeps the first question too, so 2 means that the second split asked once more.
    EXPECT_EQ(h.prompts.confirmations.size(), 2);
    EXPECT_EQ(CountTexts(v.m_lyrics), 0);
    EXPECT_EQ(v.m_marksDirty, 1);
}

TEST(AutoSplit, APauselessRecordingFailsWithTheMessageAndNoMarks) {
    ViewHarness h;
    h.Start();
    ASSERT_TRUE(h.Open(h.MakeWav("tone.wav", 20)));
    h.view->OnCommand(Cmd::AutoSplit);
    ASSERT_EQ(h.prompts.messages.size(), 1);
    EXPECT_EQ(h.prompts.messages[0],
              "|无法断句，可能背景噪声太大，\n请尝试调整断句参数。（另外，\n音乐不能断句。）");
    // A failed split leaves not even the first mark at 1, so the recording stays as unmarked as
    // before.
    EXPECT_EQ(h.view->m_markCount, 0);
    EXPECT_EQ(h.view->m_editor->GetRegions().GetCount(), 0);
    EXPECT_EQ(h.view->m_marksDirty, 0);
}

TEST(AutoSplit, AdaptiveToggleWritesItsPreference) {
    ViewHarness h;
    h.Start();
    h.view->OnCommand(Cmd::AdaptiveSplit);
    EXPECT_EQ(h.view->m_autoAdapt, 0);
    // The fallback of -1 tells a stored 0 from a preference that was never written.
    EXPECT_EQ(h.settings->ReadInt("PREFERENCE", "AUTOADAPT", -1), 0);
    ICommandTarget::CommandUi ui;
    ASSERT_TRUE(h.view->OnUpdateCommand(Cmd::AdaptiveSplit, ui));
    EXPECT_FALSE(ui.checked);
}

TEST(SplitSettings, DefaultButtonTakesEffectEvenWhenCancelled) {
    ViewHarness h;
    // 37 is deliberately not the default of 4, otherwise the click below would change nothing that
    // can be seen.
    CDialogSilence dialog(37);
    EXPECT_EQ(dialog.NoiseLevel(), 37);
    EXPECT_EQ(dialog.CommittedNoiseLevel(), 37);
    for (auto* button : dialog.findChildren<QPushButton*>()) {
        // The button is found by its label. If the label changes, nothing is clicked and the
        // checks below fail with 37.
        if (button->text() == "缺省值") {
            button->click();
        }
    }
    EXPECT_EQ(dialog.NoiseLevel(), 4);
    // The dialog is never accepted here, so the committed level must follow the click itself.
    EXPECT_EQ(dialog.CommittedNoiseLevel(), 4);
}

TEST(ManualMarks, FirstInsertionThenSplitThenMergeKeepTextsAndRegionsInStep) {
    ViewHarness h;
    h.Start();
    ASSERT_TRUE(h.Open(h.MakeWav("plain.wav", 10)));
    auto& v = *h.view;
    // n is the whole length, 10 s at 44100 Hz.
    const uint32_t n = 441000, p = 100000, q = 300000;

    v.m_selection->SetPosition(p);
    v.OnCommand(Cmd::InsertMark);
    // The first mark in an unmarked recording brings two more, one at frame 1 and one at the end,
    // so that it splits the whole into two sentences.
    ASSERT_EQ(v.m_markCount, 3);
    EXPECT_EQ((std::vector<uint32_t>{v.m_marks[0], v.m_marks[1], v.m_marks[2]}),
              (std::vector<uint32_t>{1, p, n}));
    EXPECT_EQ(v.m_regionIds, (QVector<int>{1, 2}));
    EXPECT_EQ(v.m_lyrics.size(), 3);
    EXPECT_EQ(v.m_marksDirty, 1);

    v.m_selection->SetPosition(q);
    v.OnCommand(Cmd::InsertMark);
    ASSERT_EQ(v.m_markCount, 4);
    EXPECT_EQ(v.m_marks[2], q);
    EXPECT_EQ(v.m_regionIds, (QVector<int>{1, 2, 3}));
    // Region ids count from 1. Region 2 runs from p to q, 200000 frames.
    EXPECT_EQ(v.m_editor->GetRegions().GetRegion(2).length, q - p);

    v.m_lyrics[0].m_text = "first";
    v.m_lyrics[1].m_text = "second";
    // Deleting from inside sentence 1 removes the mark that ends it, p, and not its start.
    // Sentence 1 then reaches to q and takes in the text of sentence 2, joined by a space.
    v.m_selection->SetPosition(50000); // in sentence 1
    v.OnCommand(Cmd::DeleteMark);
    ASSERT_EQ(v.m_markCount, 3);
    EXPECT_EQ(v.m_marks[1], q);
    EXPECT_EQ(v.m_lyrics[0].m_text, "first second");
    EXPECT_EQ(v.m_regionIds, (QVector<int>{1, 2}));
    // The merged region starts at frame 1, not 0, hence 299999 frames.
    EXPECT_EQ(v.m_editor->GetRegions().GetRegion(1).length, q - 1);

    // Saved and read back: the first mark 1 comes back as 0, the texts stay.
    v.OnCommand(Cmd::SaveMarks);
    ASSERT_TRUE(h.Open(h.Path("plain.wav")));
    EXPECT_EQ(v.m_markCount, 3);
    // Frame 1 is about 0.02 ms, which the file stores as 00:00.000.
    EXPECT_EQ(v.m_marks[0], 0u);
    EXPECT_EQ(v.m_marks[1], 299968u); // 300000 frames are 6802 ms, which are 299968 frames
    EXPECT_EQ(v.m_lyrics[0].m_text, "first second");
    // Marks made by hand carry no header tag, unlike those of the automatic split, so the file
    // opens with an empty line.
    EXPECT_TRUE(ReadBytes(h.Path("plain.lrc")).startsWith("\r\n[00:00.000]first second\r\n"));
}

TEST(ManualMarks, ACursorBelowOneHundredFramesInsertsNothing) {
    ViewHarness h;
    h.Start();
    ASSERT_TRUE(h.Open(h.MakeWav("plain.wav", 5)));
    h.view->m_selection->SetPosition(99);
    h.view->OnCommand(Cmd::InsertMark);
    // A refused insertion must not leave the start and end marks behind either.
    EXPECT_EQ(h.view->m_markCount, 0);
    EXPECT_EQ(h.view->m_marksDirty, 0);
}
