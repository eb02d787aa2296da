/*
 * Checks what EncodeMediaFile does to the disk when it refuses, fails or succeeds. Tests put a
 * known old file at the target path, or leave the folder empty, then call the encoder and look at
 * the bytes and the folder afterwards. The rule they hold it to is that an error leaves the target
 * as it was, and a success replaces it whole.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/EngineError.h"
#include "engine/encode/MediaEncoder.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestSignals.h"

using echoloop::engine::EngineError;

using namespace echoloop::engine;
using echoloop::test::ReadBytes;
using echoloop::test::Sine;

namespace {

const QByteArray kOldContent = "the learner's earlier take";

// ASSERT_TRUE leaves just this helper, which is why it returns void; the calling test goes on
// after a failure. The file is closed when QFile goes out of scope, so the content is on disk for
// the encoder.
void writeOldTarget(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kOldContent);
}

TEST(EncodeFileSafetyTest, KindsItCannotWriteAreRefusedAndTouchNothing) {
    QTemporaryDir dir;
    const auto pcm = Sine({440.0}, 8000, 0.1);
    // The last extension decides, in either letter case: take.mp3.bak counts as bak, not as mp3.
    for (const char* file : {"track.cda", "track.CDA", "notes.txt", "noextension", "take.mp3.bak"}) {
        SCOPED_TRACE(file);
        const QString path = dir.filePath(file);
        writeOldTarget(path);
        EXPECT_THROW(EncodeMediaFile(path, pcm.data(), pcm.size(), 8000, 1, {}), EngineError);
        EXPECT_EQ(ReadBytes(path), kOldContent);
    }
    // EXPECT_THROW would not show the message, so it is caught by hand. FAIL covers the call that
    // returns without throwing.
    try {
        EncodeMediaFile(dir.filePath("x.cda"), pcm.data(), pcm.size(), 8000, 1, {});
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("Cannot write CD tracks (.cda)"), std::string::npos);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("x.cda")));
}

TEST(EncodeFileSafetyTest, ImpossibleSampleFormatsAreRefused) {
    QTemporaryDir dir;
    // Room for 100 frames of 3 channels, so the first call's sizes agree with its buffer.
    const std::vector<int16_t> pcm(300);
    EXPECT_THROW(EncodeMediaFile(dir.filePath("a.wav"), pcm.data(), 100, 8000, 3, {}), EngineError);
    EXPECT_THROW(EncodeMediaFile(dir.filePath("a.wav"), pcm.data(), 100, 0, 1, {}), EngineError);
    EXPECT_THROW(EncodeMediaFile(dir.filePath("a.wav"), nullptr, 100, 8000, 1, {}), EngineError);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(EncodeFileSafetyTest, AFailedWriteKeepsTheExistingFileAndLeavesNoTemporaryFile) {
    const auto pcm = Sine({440.0, 660.0}, 44100, 5.0);
    for (const char* file : {"t.wav", "t.mp3", "t.ogg", "t.wma", "t.vox"}) {
        SCOPED_TRACE(file);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        writeOldTarget(path);
        {
            // Five seconds of 16-bit stereo are 882000 bytes as WAV, so the write breaks off
            // midway. The braces end the limit before the folder is checked.
            const echoloop::test::FileSizeLimit limit(4096);
            EXPECT_THROW(EncodeMediaFile(path, pcm.data(), pcm.size() / 2, 44100, 2, {}), EngineError);
        }
        EXPECT_EQ(ReadBytes(path), kOldContent);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{file});
    }
}

TEST(EncodeFileSafetyTest, MissingFolderIsAnErrorNotACrash) {
    QTemporaryDir dir;
    const auto pcm = Sine({440.0}, 8000, 0.1);
    // Missing parent folders are not created for the caller.
    EXPECT_THROW(EncodeMediaFile(dir.filePath("no/such/folder/a.wav"), pcm.data(), pcm.size(), 8000, 1, {}),
                 EngineError);
}

TEST(EncodeFileSafetyTest, ASuccessfulWriteReplacesTheExistingFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.wav");
    writeOldTarget(path);
    const auto pcm = Sine({440.0}, 8000, 0.1);
    EncodeMediaFile(path, pcm.data(), pcm.size(), 8000, 1, {});
    // A 44-byte WAV header and two bytes per mono sample: 800 samples give 1644 bytes.
    EXPECT_EQ(QFileInfo(path).size(), static_cast<qint64>(44 + pcm.size() * 2));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"t.wav"});
}

} // namespace
