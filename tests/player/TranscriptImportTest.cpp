/*
 * Imports a plain text transcript into a lesson that already has marks, and checks that the texts
 * are filled in order while the marks stay where they were. The fixture opens a four-sentence
 * lesson and remembers its marks; Import then scripts the dialog answers and sends the command.
 * The tests look at the texts, the prompts, the dirty flag and the marks file on disk. An import
 * changes the texts in memory, and saving is a separate command.
 */
#include <QFileInfo>

#include <gtest/gtest.h>

#include "app/UiTranslations.h"
#include "marks/core/MarksFile.h"
#include "player/core/CommandIds.h"
#include "subtitles/CBackEdit.h"
#include "subtitles/CDictationList.h"
#include "tests/kit/ViewHarness.h"
#include "tests/support/TestFiles.h"

using echoloop::test::ReadBytes;
using echoloop::test::ViewHarness;
using echoloop::test::WriteBytes;
namespace Cmd = echoloop::player::Cmd;

namespace {

// Ten seconds at 44100 Hz: marks 0, 110250, 220500, 352800 and the end mark 440800 added by the
// reading rule, so four sentences whose texts are the four lines.
const QByteArray kLesson =
    "[ti:Lesson]\r\n[00:00.000]one\r\n[00:02.500]two\r\n[00:05.000]three\r\n[00:08.000]four\r\n";

// Every test gets a fresh view and lesson. SetUp copies the marks after opening, and copies just
// the first m_markCount entries, which are the ones in use.
class TranscriptImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.Start();
        path = h.OpenLesson("lesson.wav", 10, kLesson);
        marksBefore =
            std::vector<uint32_t>(h.view->m_marks.begin(), h.view->m_marks.begin() + h.view->m_markCount);
    }
    // The learner chooses a transcript file holding text (UTF-8) in the import's file dialog and,
    // asked whether it may replace the texts there are, answers replace.
    void Import(const QString& text, bool replace = true) {
        const QString transcript = h.Path("lesson.txt");
        ASSERT_TRUE(WriteBytes(transcript, text.toUtf8()));
        // The choice stays in the queue if no file dialog takes it, which the tests use to prove
        // that none was shown.
        h.prompts.fileAnswers.push_back(IPrompts::FileChoice{transcript, 1});
        h.prompts.yesNoAnswers = {replace};
        h.view->OnCommand(Cmd::ImportTranscript);
        // An answer that was not asked for must not be left to a later question, such as the one
        // on opening another file.
        h.prompts.yesNoAnswers.clear();
    }
    QStringList Texts() const {
        QStringList texts;
        for (const CLyric& line : h.view->m_lyrics) {
            texts << line.m_text;
        }
        return texts;
    }
    // Comparing whole vectors also catches a changed mark count, since their lengths would then
    // differ.
    void ExpectMarksUnmoved() const {
        EXPECT_EQ(
            std::vector<uint32_t>(h.view->m_marks.begin(), h.view->m_marks.begin() + h.view->m_markCount),
            marksBefore);
    }

    ViewHarness h;
    QString path;
    std::vector<uint32_t> marksBefore;
};

} // namespace

TEST_F(TranscriptImportTest, EqualCountsFillEverySentenceAndSaveAsAnOrdinaryMarksFile) {
    Import("Good morning. How are you?\n\n我很好。Thank you!");
    auto& v = *h.view;
    // The first line holds two sentences, the blank line gives none, and the Chinese full stop
    // ends a sentence without a space after it: four sentences for four marks.
    EXPECT_EQ(Texts(), (QStringList{"Good morning.", "How are you?", "我很好。", "Thank you!"}));
    EXPECT_TRUE(h.prompts.messages.isEmpty()) << h.prompts.messages.join(u'\n').toStdString();
    EXPECT_EQ(h.frame.statusMessages.value(0), "已按顺序填入 4 句的文本。");
    // The dialog starts beside the recording, where a transcript usually lies.
    EXPECT_EQ(h.prompts.openFolders, QStringList{QFileInfo(path).absolutePath()});
    ExpectMarksUnmoved();
    EXPECT_EQ(v.m_marksDirty, 1);

    v.OnCommand(Cmd::SaveMarks);
    // The times are those of the original lesson. The header is written with a space before its
    // line end, which the opened file did not have.
    EXPECT_EQ(QString::fromUtf8(ReadBytes(echoloop::marks::MarksPathFor(path))),
              "[ti:Lesson] \r\n[00:00.000]Good morning.\r\n[00:02.500]How are you?\r\n"
              "[00:05.000]我很好。\r\n[00:08.000]Thank you!\r\n");
}

TEST_F(TranscriptImportTest, TextsThereAreReplacedOnlyWhenTheLearnerSaysSo) {
    Import("First. Second. Third. Fourth.", false);
    EXPECT_EQ(h.prompts.confirmations, QStringList{"文稿会替换现有的 4 句文本。\n仍然导入吗？"});
    EXPECT_EQ(Texts(), (QStringList{"one", "two", "three", "four"}));
    // A refusal leaves the lesson unmodified, so there is nothing to save.
    EXPECT_EQ(h.view->m_marksDirty, 0);

    // Sentences without texts are filled without a question.
    for (CLyric& line : h.view->m_lyrics) {
        // A lone space counts as no text.
        line.m_text = QStringLiteral(" ");
    }
    h.prompts.confirmations.clear();
    // The answer is still "no": had the question been asked, the texts would have stayed blank and
    // the check below would fail.
    Import("First. Second. Third. Fourth.", false);
    EXPECT_TRUE(h.prompts.confirmations.isEmpty());
    EXPECT_EQ(Texts(), (QStringList{"First.", "Second.", "Third.", "Fourth."}));
}

TEST_F(TranscriptImportTest, DifferentCountsAreToldAndWhatFitsIsFilled) {
    struct Case {
        const char* transcript;
        const char* told;
        QStringList texts;
    };
    const Case cases[] = {
        {"Un. Deux. Trois. Quatre. Cinq. Six.",
         "文稿 6 句，录音 4 句",
         {"Un.", "Deux.", "Trois.", "Quatre."}},
        {"Eins. Zwei. Drei.", "文稿 3 句，录音 4 句", {"Eins.", "Zwei.", "Drei.", "Quatre."}},
    };
    // The cases run on the same view one after the other. The second transcript has three
    // sentences, so the fourth keeps "Quatre." from the first case.
    for (const Case& c : cases) {
        h.prompts.messages.clear();
        Import(QString::fromUtf8(c.transcript));
        EXPECT_EQ(Texts(), c.texts) << c.transcript;
        ASSERT_EQ(h.prompts.messages.size(), 1) << c.transcript;
        const QString message = h.prompts.messages[0];
        // The transcript's count comes first, then the recording's, followed by a line break
        // before the rest of the message.
        EXPECT_TRUE(message.startsWith(QStringLiteral("|") + QString::fromUtf8(c.told) + u'\n'))
            << message.toStdString();
        ExpectMarksUnmoved();
    }
}

TEST_F(TranscriptImportTest, TheDictationListShowsTheNewTextsAndARowBeingTypedGivesWay) {
    auto& v = *h.view;
    v.OnCommand(Cmd::Dictation);
    auto* list = v.findChild<CDictationList*>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->Editor(), nullptr);
    // Leaves unfinished typing in the row editor. If it were committed after the import, it would
    // overwrite a new text.
    list->Editor()->setText("typed before the import");
    Import("First. Second. Third. Fourth.");
    EXPECT_EQ(v.m_lyrics[0].m_text, "First.");
    QStringList rows;
    for (int r = 0; r < list->RowCount(); ++r) {
        rows << list->RowText(r);
    }
    // Row 0 is the header, so sentence n stands in row n.
    EXPECT_EQ(rows, (QStringList{"[ti:Lesson] ", "First.", "Second.", "Third.", "Fourth."}));
}

TEST_F(TranscriptImportTest, ReopeningWithoutSavingUndoesIt) {
    Import("First. Second. Third. Fourth.");
    // Declines the question about the unsaved texts when the file is opened again.
    h.prompts.yesNoAnswers = {false};
    ASSERT_TRUE(h.Open(path));
    EXPECT_EQ(Texts(), (QStringList{"one", "two", "three", "four"}));
    // Byte for byte the original: a save would have shown in the extra space after the header.
    EXPECT_EQ(ReadBytes(echoloop::marks::MarksPathFor(path)), kLesson);
}

TEST_F(TranscriptImportTest, SwitchedOffTheCommandIsGreyedAndDoesNothing) {
    auto& v = *h.view;
    ICommandTarget::CommandUi ui;
    // The command is recognised both times; just its enabled state changes with the switch.
    ASSERT_TRUE(v.OnUpdateCommand(Cmd::ImportTranscript, ui));
    EXPECT_TRUE(ui.enabled);
    v.m_transcriptImport = false;
    ASSERT_TRUE(v.OnUpdateCommand(Cmd::ImportTranscript, ui));
    EXPECT_FALSE(ui.enabled);
    Import("First. Second. Third. Fourth.");
    EXPECT_EQ(h.prompts.fileAnswers.size(), 1u); // no dialog was shown
    EXPECT_EQ(Texts(), (QStringList{"one", "two", "three", "four"}));
    EXPECT_EQ(v.m_marksDirty, 0);
}

TEST_F(TranscriptImportTest, NothingToFillIsSaidWithoutTouchingTheTexts) {
    auto& v = *h.view;
    // An empty transcript.
    Import(" \n\n ");
    EXPECT_EQ(h.prompts.messages, QStringList{"|文稿里没有文字。"});
    EXPECT_EQ(Texts(), (QStringList{"one", "two", "three", "four"}));
    EXPECT_EQ(v.m_marksDirty, 0);

    // A recording without sentences: the learner is sent to split it before choosing a file.
    h.prompts.messages.clear();
    // Emptied so that the count of 1 at the end can only be the choice this Import adds and no
    // dialog takes.
    h.prompts.fileAnswers.clear();
    ASSERT_TRUE(h.Open(h.MakeWav("bare.wav", 3)));
    Import("First.");
    EXPECT_EQ(h.prompts.messages, QStringList{"|请先打开录音并断句，再导入文稿。"});
    EXPECT_EQ(h.prompts.fileAnswers.size(), 1u);
}

// Each language joins the sentences of the count message its own way: English needs a capital at
// the start and a space between the two sentences of the second line.
TEST_F(TranscriptImportTest, TheCountMessageReadsAsSentencesInEnglish) {
    // Kept in a named variable so that the English texts stay in force through the import and the
    // check.
    const echoloop::app::UiTranslations english(*qApp, echoloop::app::InterfaceLanguage::English);
    // Without English texts the message would not be English, so the test stops here with a clear
    // cause.
    ASSERT_TRUE(english.HasOwnTexts());
    Import("Un. Deux. Trois. Quatre. Cinq. Six.");
    EXPECT_EQ(h.prompts.messages.value(0),
              "|Transcript 6 sentences, recording 4\n"
              "Filled the texts of 4 sentences in order. The marks were not moved.");
}
