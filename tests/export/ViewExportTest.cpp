#include <filesystem>
#include <limits>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include "engine/IEditor.h"
#include "engine/IFileInfo.h"
#include "engine/ISelection.h"
#include "engine/decode/MediaDecoder.h"
#include "export/ExportController.h"
#include "player/core/CommandIds.h"
#include "player/core/PlayState.h"
#include "player/core/ViewTimerIds.h"
#include "settings/SettingsKeys.h"
#include "subtitles/CBackEdit.h"
#include "subtitles/CDictationList.h"
#include "tests/kit/ViewHarness.h"
#include "timers/CTimerDlg.h"
#include "timers/TimerController.h"

using echoloop::test::ViewHarness;

namespace {
namespace Cmd = echoloop::player::Cmd;

echoloop::library::ExportController& Library(CRizeDUZuzerIvazidView& view) {
    return *view.Feature<echoloop::library::ExportController>();
}
namespace PlayState = echoloop::player::PlayState;
namespace ViewTimer = echoloop::player::ViewTimer;

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tests run from <build>/tests, the command-line tool lives in <build>/cli.
QString CliPath() {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return QString::fromStdString((self.parent_path().parent_path() / "cli" / "echoloop-cli").string());
}

class ViewExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.Start();
        // 1 s of tone, 0.5 s of silence: four sentences with their texts.
        const QString media = h.MakeWav("unit5.wav", 6, 22050, 1, 1000, 500);
        WriteFile(h.Path("unit5.lrc"), "[00:00.000]One\r\n[00:01.500]Two\r\n[00:03.000]Three\r\n"
                                       "[00:04.500]Four\r\n[00:05.990]\r\n");
        ASSERT_TRUE(h.Open(media));
        ASSERT_EQ(h.view->m_markCount, 5);
        m_folder = h.Path("unit5_wav");
    }

    QStringList Files() const { return QDir(m_folder).entryList(QDir::Files, QDir::Name); }

    ViewHarness h;
    QString m_folder;
};

TEST_F(ViewExportTest, WritesTheLibraryFromTheRepeatSettingsAndOpensIt) {
    auto& v = *h.view;
    v.m_repeatTimes = 100; // five copies at most
    v.m_pausePercent = 100;
    Library(v).m_openLibraryFolder = 1;
    EXPECT_TRUE(v.OnCommand(Cmd::MakeSentenceLibrary));

    EXPECT_TRUE(h.prompts.messages.isEmpty()) << h.prompts.messages.join(";").toStdString();
    EXPECT_EQ(Files().size(), 4 * 5 * 2);
    EXPECT_TRUE(QFile::exists(m_folder + "/unit5044.mp3"));
    const auto decoded = echoloop::engine::DecodeMediaFile(m_folder + "/unit5020.mp3", {});
    // 1.5 s of sentence and 1.4 s of pause (1.5 s truncated to 200 ms steps).
    EXPECT_NEAR(double(decoded.pcm->frames()), 22050 * 2.9 + 100, 1152);
    EXPECT_EQ(decoded.title, "unit502");
    EXPECT_EQ(h.shell.folders, QStringList{m_folder});
    // The learner is told where the library went, whether or not the folder is opened.
    EXPECT_EQ(h.frame.statusMessages, QStringList{"句库已生成：" + m_folder});
    // The recorder is left empty in its recording format.
    EXPECT_EQ(v.m_recorder->GetSelection().GetLength(), 0u);
    EXPECT_EQ(v.m_recorder->GetFileInfo().GetSampleRate(), 44100);
    EXPECT_EQ(v.m_recorder->GetFileInfo().GetChannels(), 1);
}

TEST_F(ViewExportTest, ASecondExportIsRefusedAndShowsTheFolder) {
    auto& v = *h.view;
    v.m_repeatTimes = 1;
    v.OnCommand(Cmd::MakeSentenceLibrary);
    ASSERT_EQ(Files().size(), 8);

    // The library there is this recording's: the learner is asked, and No (also what Enter
    // answers) keeps it.
    v.m_repeatTimes = 3;
    v.OnCommand(Cmd::MakeSentenceLibrary);
    EXPECT_EQ(h.prompts.questions, QStringList{"句库文件夹里已经有这个录音的句库：\n" + m_folder +
                                               "\n要删除这些句库文件，重新生成句库吗？"});
    EXPECT_EQ(h.prompts.confirmations, h.prompts.questions); // asked with No as the default
    EXPECT_TRUE(h.prompts.messages.isEmpty());
    EXPECT_EQ(h.shell.folders, QStringList{m_folder});
    EXPECT_EQ(Files().size(), 8);
}

// A library cut short (here: by a file in its way) no longer has to be emptied by hand.
TEST_F(ViewExportTest, YesReplacesAnEarlierLibraryAndKeepsOtherFiles) {
    auto& v = *h.view;
    v.m_repeatTimes = 5;
    ASSERT_TRUE(QDir().mkpath(m_folder + "/unit5030.lrc"));
    WriteFile(m_folder + "/notes.txt", "mine");
    v.OnCommand(Cmd::MakeSentenceLibrary);
    ASSERT_EQ(h.prompts.messages.size(), 1);
    EXPECT_TRUE(h.prompts.messages[0].contains("unit5030.lrc")) << h.prompts.messages[0].toStdString();
    ASSERT_TRUE(QDir().rmdir(m_folder + "/unit5030.lrc"));
    ASSERT_GT(Files().filter(".mp3").size(), 0);

    h.prompts.yesNoAnswers.push_back(true);
    v.m_repeatTimes = 2;
    v.OnCommand(Cmd::MakeSentenceLibrary);
    EXPECT_EQ(h.prompts.questions.size(), 1);
    EXPECT_EQ(h.prompts.messages.size(), 1);
    EXPECT_EQ(Files(),
              QStringList({"notes.txt", "unit5010.lrc", "unit5010.mp3", "unit5011.lrc", "unit5011.mp3",
                           "unit5020.lrc", "unit5020.mp3", "unit5021.lrc", "unit5021.mp3", "unit5030.lrc",
                           "unit5030.mp3", "unit5031.lrc", "unit5031.mp3", "unit5040.lrc", "unit5040.mp3",
                           "unit5041.lrc", "unit5041.mp3"}));
    EXPECT_EQ(ReadAll(m_folder + "/notes.txt"), "mine");
    EXPECT_EQ(h.frame.statusMessages, QStringList{"句库已生成：" + m_folder});
}

TEST_F(ViewExportTest, OtherMp3FilesStopTheExportAndTheMessageNamesTheFolder) {
    auto& v = *h.view;
    ASSERT_TRUE(QDir().mkdir(m_folder));
    WriteFile(m_folder + "/song.mp3", "not ours");
    v.OnCommand(Cmd::MakeSentenceLibrary);
    EXPECT_TRUE(h.prompts.questions.isEmpty());
    EXPECT_EQ(h.prompts.messages,
              QStringList{"提示:|该句库的文件夹已经含有文件，请您确认并删空后再操作。\n" + m_folder});
    EXPECT_EQ(h.shell.folders, QStringList{m_folder});
    EXPECT_EQ(Files(), QStringList{"song.mp3"});
}

// Text still in the open row edit is what the learner sees as the sentence's text.
TEST_F(ViewExportTest, ARowBeingTypedIsPartOfTheLibrary) {
    auto& v = *h.view;
    v.m_repeatTimes = 1;
    v.OnCommand(Cmd::Dictation); // opens sentence 1's row for typing
    auto* list = v.findChild<CDictationList*>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->Editor(), nullptr);
    list->Editor()->setText("Uno");
    v.OnCommand(Cmd::MakeSentenceLibrary);
    EXPECT_EQ(ReadAll(m_folder + "/unit5010.lrc"), "[00:00.00]Uno");
    EXPECT_EQ(v.m_lyrics[0].m_text, "Uno");
}

// The export runs with the event loop turning: the daily timers and the list's clicks must wait
// for it as the commands do, and the timers carry on afterwards.
TEST_F(ViewExportTest, WhileTheLibraryIsWrittenTimersAndRowClicksWait) {
    auto& v = *h.view;
    v.m_repeatTimes = 5;
    v.OnCommand(Cmd::Dictation);
    auto* timerFeature = v.Feature<echoloop::timers::TimerController>();
    ASSERT_NE(timerFeature, nullptr);
    ASSERT_NE(timerFeature->m_timerDlg, nullptr);
    echoloop::timers::DailyTimers& timers = timerFeature->m_timerDlg->m_timers;
    timers.run = true;
    timers.timeOfDay[0] = 600;
    timers.timerState[0] = echoloop::timers::kTimerOnValue + echoloop::timers::kShutdownBit;
    timers.shutdown[0] = true;
    h.now = QDateTime(h.now.date(), QTime(10, 0));
    ASSERT_NE(v.findChild<CDictationList*>(), nullptr);

    bool inExport = false;
    int playStateAfterClick = -1;
    int rowEditedAfterClick = -1;
    QTimer::singleShot(0, [&] {
        inExport = v.m_exporting;
        v.OnTimer(ViewTimer::Title); // a shutdown timer rings first ...
        v.OnTimer(ViewTimer::Title); // ... and powers off at its second firing
        v.OnRowActivated(3);
        playStateAfterClick = v.m_playState;
        rowEditedAfterClick = v.m_editedItem;
    });
    v.OnCommand(Cmd::MakeSentenceLibrary);

    ASSERT_TRUE(inExport);
    EXPECT_EQ(h.power.requests, 0);
    EXPECT_TRUE(h.sounds.resources.isEmpty()) << h.sounds.resources.join(",").toStdString();
    EXPECT_EQ(playStateAfterClick, PlayState::Stopped);
    EXPECT_NE(rowEditedAfterClick, 3);
    EXPECT_EQ(Files().size(), 4 * 5 * 2);

    v.OnTimer(ViewTimer::Title);
    EXPECT_EQ(h.sounds.resources, QStringList{"WAVE_RINGOUT"});
}

// The application quitting ends every event loop at once. The export still waits for its
// workers: the library is finished, and only then shown.
TEST_F(ViewExportTest, AQuitWhileTheLibraryIsWrittenWaitsForAllOfIt) {
    auto& v = *h.view;
    v.m_repeatTimes = 5;
    v.m_pausePercent = 100;
    Library(v).m_openLibraryFolder = 1;
    bool quitInExport = false;
    QTimer::singleShot(0, [&] {
        quitInExport = v.m_exporting;
        QCoreApplication::exit(0);
    });
    v.OnCommand(Cmd::MakeSentenceLibrary);
    // The application runs on for the next tests: its loop starts and ends once, which lets
    // event loops run again.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    ASSERT_TRUE(quitInExport);
    EXPECT_TRUE(h.prompts.messages.isEmpty()) << h.prompts.messages.join(";").toStdString();
    EXPECT_EQ(Files().size(), 4 * 5 * 2);
    EXPECT_EQ(h.shell.folders, QStringList{m_folder});
}

// Stored values beyond the repeat dialog's ranges are read as its nearest limits: five copies,
// and a pause of five times the sentence, not an allocation the size of a day of sound.
TEST_F(ViewExportTest, StoredRepeatValuesBeyondTheirRangesAreClamped) {
    auto& v = *h.view;
    v.m_repeatTimes = std::numeric_limits<int>::max();
    v.m_pausePercent = std::numeric_limits<int>::max();
    v.OnCommand(Cmd::MakeSentenceLibrary);
    EXPECT_TRUE(h.prompts.messages.isEmpty()) << h.prompts.messages.join(";").toStdString();
    EXPECT_EQ(Files().size(), 4 * 5 * 2);
    // 1.5 s of sentence and 7.4 s of pause (7.5 s truncated to 200 ms steps).
    const auto decoded = echoloop::engine::DecodeMediaFile(m_folder + "/unit5020.mp3", {});
    EXPECT_NEAR(double(decoded.pcm->frames()), 22050 * 8.9 + 100, 1152);

    v.m_repeatTimes = std::numeric_limits<int>::min();
    v.m_pausePercent = std::numeric_limits<int>::min();
    h.prompts.yesNoAnswers.push_back(true);
    v.OnCommand(Cmd::MakeSentenceLibrary);
    EXPECT_EQ(Files().size(), 4 * 1 * 2);
    EXPECT_NEAR(double(echoloop::engine::DecodeMediaFile(m_folder + "/unit5020.mp3", {}).pcm->frames()),
                22050 * 1.5 + 100, 1152);
}

TEST_F(ViewExportTest, TheCommandLineWritesTheSameLibrary) {
    auto& v = *h.view;
    v.m_repeatTimes = 2;
    v.m_pausePercent = 70;
    v.m_unicodeText = 1;
    v.OnCommand(Cmd::MakeSentenceLibrary);
    const QString fromView = h.Path("from-view");
    ASSERT_TRUE(QDir().rename(m_folder, fromView));

    QProcess cli;
    cli.start(CliPath(), {"export", h.Path("unit5.wav"), "--copies", "2", "--pause", "70", "--unicode"});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0);
    EXPECT_EQ(QString::fromLocal8Bit(cli.readAllStandardOutput()), h.Path("unit5.wav") + ": 4 sentences\n");

    const QStringList names = QDir(fromView).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(names.size(), 4 * 2 * 2);
    EXPECT_EQ(Files(), names);
    for (const QString& name : names) {
        EXPECT_EQ(ReadAll(m_folder + "/" + name), ReadAll(fromView + "/" + name)) << name.toStdString();
    }
    EXPECT_TRUE(ReadAll(m_folder + "/unit5030.lrc").startsWith("\xff\xfe[\0"));
}

TEST_F(ViewExportTest, CancelInTheProgressDialogLeavesWholeSentencesAndCommandsWait) {
    auto& v = *h.view;
    v.m_repeatTimes = 5;
    Library(v).m_openLibraryFolder = 1;
    bool sawDialog = false;
    QTimer::singleShot(0, [&] {
        // A second export asked for while the first runs must not start.
        EXPECT_TRUE(v.OnCommand(Cmd::MakeSentenceLibrary));
        auto* dialog = v.findChild<QProgressDialog*>();
        sawDialog = dialog != nullptr;
        if (dialog) {
            dialog->cancel();
        }
    });
    v.OnCommand(Cmd::MakeSentenceLibrary);

    ASSERT_TRUE(sawDialog);
    EXPECT_TRUE(h.prompts.messages.isEmpty()) << h.prompts.messages.join(";").toStdString();
    const QStringList mp3 = QDir(m_folder).entryList({"*.mp3"}, QDir::Files);
    EXPECT_EQ(mp3.size() % 5, 0); // a sentence is written with all its copies or not at all
    for (const QString& name : mp3) {
        EXPECT_GT(echoloop::engine::DecodeMediaFile(m_folder + "/" + name, {}).pcm->frames(), 22050u);
    }
    // The folder is shown only for a library that was finished.
    EXPECT_EQ(h.shell.folders.isEmpty(), mp3.size() < 4 * 5);
    EXPECT_TRUE(QDir(m_folder).entryList(QDir::Hidden | QDir::Files).filter(".mp3.").isEmpty());
}

TEST_F(ViewExportTest, WithoutMarksNothingHappens) {
    auto& v = *h.view;
    v.m_markCount = 0;
    v.OnCommand(Cmd::MakeSentenceLibrary);
    EXPECT_FALSE(QFileInfo::exists(m_folder));
    EXPECT_TRUE(h.prompts.messages.isEmpty());
}

TEST_F(ViewExportTest, LrcNamingToggleIsStoredAtOnce) {
    auto& v = *h.view;
    ICommandTarget::CommandUi ui;
    v.OnCommand(Cmd::LrcNaming);
    EXPECT_EQ(h.settings->Read(Keys::WalkmanLrcName), 1);
    ASSERT_TRUE(v.OnUpdateCommand(Cmd::LrcNaming, ui));
    EXPECT_TRUE(ui.checked);

    v.m_repeatTimes = 1;
    v.OnCommand(Cmd::MakeSentenceLibrary);
    EXPECT_EQ(Files(), QStringList({"01One0.mp3", "02Two0.mp3", "03Three0.mp3", "04Four0.mp3"}));

    v.OnCommand(Cmd::LrcNaming);
    EXPECT_EQ(h.settings->Read(Keys::WalkmanLrcName), 0);
    v.OnUpdateCommand(Cmd::LrcNaming, ui);
    EXPECT_FALSE(ui.checked);
}

TEST_F(ViewExportTest, DownloadToolMustBeAProgramAndStartsWithoutAShell) {
    auto& v = *h.view;
    const QString text = h.Path("notes.txt");
    WriteFile(text, "not a program");
    const QString tool = h.Path("copy to player;rm -rf x");
    WriteFile(tool, "#!/bin/sh\n");
    QFile::setPermissions(tool, QFile::permissions(tool) | QFileDevice::ExeOwner);

    // Download with no tool set asks for one first; a document is refused.
    h.prompts.fileAnswers.push_back(IPrompts::FileChoice{text, 1});
    v.OnCommand(Cmd::DownloadSentenceLibrary);
    EXPECT_EQ(h.prompts.messages.size(), 1);
    EXPECT_TRUE(Library(v).m_downloadTool.isEmpty());
    EXPECT_TRUE(h.shell.programs.isEmpty());

    h.prompts.fileAnswers.push_back(IPrompts::FileChoice{tool, 1});
    v.OnCommand(Cmd::DownloadToolSettings);
    EXPECT_EQ(h.settings->Read(Keys::WalkmanTool), tool);
    v.OnCommand(Cmd::DownloadSentenceLibrary);
    EXPECT_EQ(h.shell.programs, QStringList{tool});

    // A tool that cannot start any more says so.
    h.shell.startSucceeds = false;
    v.OnCommand(Cmd::DownloadSentenceLibrary);
    EXPECT_EQ(h.prompts.messages.size(), 2);
}

} // namespace
