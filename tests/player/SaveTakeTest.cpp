/*
 * Checks what saving a take does when the target file already exists. Each test puts an earlier
 * take on disk, queues the answers for the file dialog and the yes/no question, sends the save
 * command, then reads the file back. The answers must be queued before the command, because the
 * prompts come up while it runs.
 */
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "tests/kit/ViewHarness.h"

using echoloop::test::ViewHarness;

namespace {
constexpr int kSaveTake = 32953;
const QByteArray kEarlierTake = "an earlier take";

// A file that cannot be opened reads as empty, so a vanished earlier take fails the comparison
// with kEarlierTake.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

// The learner types "take1"; the filter's extension makes it take1.<ext>, which already exists.
TEST(SaveTake, AFileTheExtensionLeadsToIsNotReplacedUnasked) {
    const char* extensions[] = {"mp3", "wma", "wav", "vox", "ogg", "cda"};
    // Filter numbers start at 1, hence the filter - 1: filter 3 turns take1 into take1.wav.
    for (int filter = 1; filter <= 6; ++filter) {
        ViewHarness h;
        h.Start();
        const QString existing = h.Path(QString("take1.%1").arg(extensions[filter - 1]));
        WriteBytes(existing, kEarlierTake);
        h.prompts.fileAnswers.push_back(IPrompts::FileChoice{h.Path("take1"), filter});
        h.prompts.yesNoAnswers.push_back(false); // No: back to the dialog, which is cancelled
        h.view->OnCommand(kSaveTake);
        ASSERT_EQ(h.prompts.questions.size(), 1) << filter;
        EXPECT_TRUE(h.prompts.questions[0].startsWith(QFileInfo(existing).fileName() + " 已存在"))
            << h.prompts.questions[0].toStdString();
        EXPECT_EQ(ReadBytes(existing), kEarlierTake) << filter;
        // A save that goes through beeps once, as the next test shows, so no beep means nothing
        // was saved.
        EXPECT_TRUE(h.sounds.beeps.empty()) << filter;
    }
}

TEST(SaveTake, YesReplacesTheFileAndANameTheDialogAlreadyCheckedIsNotAskedAgain) {
    ViewHarness h;
    h.Start();
    WriteBytes(h.Path("take1.wav"), kEarlierTake);
    WriteBytes(h.Path("take2.wav"), kEarlierTake);
    h.prompts.fileAnswers.push_back(IPrompts::FileChoice{h.Path("take1"), 3});
    h.prompts.yesNoAnswers.push_back(true);
    h.view->OnCommand(kSaveTake);
    EXPECT_EQ(h.prompts.questions.size(), 1);
    // RIFF is the tag a WAV file opens with, so the earlier text is gone.
    EXPECT_TRUE(ReadBytes(h.Path("take1.wav")).startsWith("RIFF"));
    EXPECT_EQ(h.sounds.beeps.size(), 1u);

    // This name already carries an extension, which wins over filter 1 (mp3). No yes/no answer is
    // queued, and the question count stays at the 1 from the first save.
    h.prompts.fileAnswers.push_back(IPrompts::FileChoice{h.Path("take2.wav"), 1});
    h.view->OnCommand(kSaveTake);
    EXPECT_EQ(h.prompts.questions.size(), 1);
    EXPECT_TRUE(ReadBytes(h.Path("take2.wav")).startsWith("RIFF"));
}
