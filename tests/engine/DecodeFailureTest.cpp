/*
 * Feeds the decoder missing, random, mislabelled, truncated and damaged files, and checks that
 * each ends in an EngineError or, for the damaged copies, possibly in a buffer that can be read to
 * its end. Inputs go to m_files and the decoder's cache to m_cache, so the check for an empty
 * cache sees only what decoding left there. The random generators have fixed seeds, so a failing
 * input comes back on the next run.
 */
#include <random>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/EngineError.h"
#include "engine/IEditor.h"
#include "engine/decode/MediaDecoder.h"
#include "engine/pcm/PeakPyramid.h"
#include "tests/engine/DecodeTestSupport.h"

using echoloop::engine::EngineCancelled;
using echoloop::engine::EngineError;

namespace echoloop::engine::test {
namespace {

class DecodeFailureTest : public ::testing::Test {
protected:
    // Opening for writing truncates, so the same name can be reused for one damaged copy after
    // another. The file is closed on return, before the decoder opens the path.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = m_files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Uses EXPECT because a fatal assertion may only stand in a function that returns void.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Either a clear error or a usable result; never a crash, a hang or a half-made buffer.
    void ExpectErrorOrUsable(const QString& path) {
        try {
            const DecodedMedia media = DecodeFixtureFile(path, m_cache.path());
            ASSERT_TRUE(media.pcm);
            ASSERT_GT(media.pcm->frames(), 0u);
            ASSERT_TRUE(media.peaks);
            EXPECT_EQ(media.peaks->Frames(), media.pcm->frames());
            // Read every sample, so a mapping shorter than the frame count faults here.
            volatile int64_t sum = 0;
            // The sum is volatile so that the compiler can't drop reads whose result is never
            // used.
            for (uint64_t i = 0; i < media.pcm->values(); ++i) {
                sum = sum + media.pcm->data()[i];
            }
        } catch (const EngineCancelled&) {
            // No cancel flag is passed, so a cancellation is a failure here and must not be taken
            // for an ordinary refusal.
            ADD_FAILURE() << "nobody cancelled " << path.toStdString();
        } catch (const EngineError&) {
        }
    }

    QTemporaryDir m_files;
    QTemporaryDir m_cache;
};

TEST_F(DecodeFailureTest, BadInputGivesAMessageNamingTheFile) {
    std::mt19937 random(11);
    QByteArray garbage(20000, 0);
    for (char& c : garbage) {
        c = char(random());
    }
    // A folder with an audio extension, so that the name alone looks decodable.
    QDir(m_files.path()).mkdir("folder.mp3");
    const QString cases[] = {
        m_files.filePath("missing.mp3"),
        Write("empty.wav", {}),
        Write("garbage.mp3", garbage),
        Write("garbage.wav", garbage),
        Write("garbage.ogg", garbage),
        Write("garbage.wma", garbage),
        Write("garbage.cda", garbage),
        Write("short.cda", "RIFF"),
        Fixture("text-renamed.mp3"),
        Write("speech.aiff", Read(Fixture("speech-pcm16-mono-22050.wav"))),
        Write("no-extension", Read(Fixture("speech-pcm16-mono-22050.wav"))),
        m_files.filePath("folder.mp3"),
    };
    for (const QString& path : cases) {
        try {
            DecodeFixtureFile(path, m_cache.path());
            ADD_FAILURE() << "decoded " << path.toStdString();
        } catch (const EngineCancelled&) {
            ADD_FAILURE() << "cancelled " << path.toStdString();
        } catch (const EngineError& error) {
            // The message must hold the full path as it was passed in, not just the file name.
            EXPECT_NE(std::string(error.what()).find(path.toStdString()), std::string::npos) << error.what();
        }
    }
    EXPECT_TRUE(QDir(m_cache.path()).isEmpty());
}

TEST_F(DecodeFailureTest, NamesThatLookLikeUrlsAreOrdinaryFiles) {
    // FFmpeg would read "pipe:0" as standard input and "concat:a|b" as a list of files.
    for (const char* name : {"pipe:0.mp3", "concat:a.mp3"}) {
        // The content is a real 44100 Hz MP3, so getting that rate back shows that this very file
        // was read.
        const QString path = Write(name, Read(Fixture("speech-stereo-44100.mp3")));
        EXPECT_EQ(DecodeFixtureFile(path, m_cache.path()).pcm->rate(), 44100) << name;
    }
}

TEST_F(DecodeFailureTest, TruncatedAndDamagedCopiesOfEveryFixtureNeverCrash) {
    const QStringList audio =
        QDir(ECHOLOOP_FIXTURES)
            .entryList({"*.mp3", "*.mp2", "*.mpa", "*.wav", "*.ogg", "*.wma", "*.vox", "*.cda"}, QDir::Files);
    // Without a lower bound, a wrong fixture folder would give an empty list and a test that
    // passes without decoding anything.
    ASSERT_GE(audio.size(), 15);
    // One generator serves all fixtures in name order, so adding a fixture changes the damage done
    // to those after it.
    std::mt19937 random(5);
    for (const QString& name : audio) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray whole = Read(Fixture(name.toUtf8().constData()));
        const QString suffix = name.mid(name.lastIndexOf('.'));
        // A 9000-byte file is cut to 1, 45, 100, 3000 and 8100 bytes. left() returns the whole
        // array if the cut is longer than the file.
        for (qsizetype cut :
             {qsizetype(1), qsizetype(45), qsizetype(100), whole.size() / 3, whole.size() * 9 / 10}) {
            ExpectErrorOrUsable(Write("cut" + suffix, whole.left(cut)));
        }
        for (int round = 0; round < 3; ++round) {
            QByteArray damaged = whole;
            // the header in the first round, anywhere afterwards
            const qsizetype span = round == 0 ? std::min<qsizetype>(damaged.size(), 64) : damaged.size();
            // Positions may repeat and a new byte may equal the old one, so 40 is the upper limit
            // of changed bytes. The span never exceeds the size, which keeps the index in range.
            for (int hit = 0; hit < 40; ++hit) {
                damaged[random() % span] = char(random());
            }
            ExpectErrorOrUsable(Write("damaged" + suffix, damaged));
        }
    }
}

} // namespace
} // namespace echoloop::engine::test
