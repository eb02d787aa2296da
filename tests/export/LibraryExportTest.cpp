/*
 * Runs whole library exports into a temporary folder and looks at the files they leave. A test
 * makes a recording in memory, PrepareLibrary checks or clears the folder and returns the plan,
 * and LibraryExportRun writes it with one or more workers. Tests that need an obstacle in the
 * folder put it there before or after the preparation, depending on which of the two steps should
 * meet it. The recording must outlive the run, which is given a pointer to its samples.
 */
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/decode/MediaDecoder.h"
#include "export/core/LibraryExportRun.h"
#include "export/core/LibraryStart.h"

namespace {

using namespace echoloop::library;
using echoloop::engine::DecodeMediaFile;

// A recording of tone sentences (each a different pitch) with silent gaps, and its marks.
struct Recording {
    int rate = 22050;
    int channels = 1;
    // Interleaved, so a frame takes as many entries as there are channels.
    std::vector<int16_t> samples;
    // Frame positions, one more than there are sentences: sentence k lies between marks k and k +
    // 1, counted from 0.
    std::vector<uint32_t> marks;
    QVector<CLyric> lyrics;
};

// Sentence lengths repeat as 0.6, 0.7 and 0.8 s, so neighbours differ in length as well as in
// pitch and a mix-up of two sentences shows. At 22050 Hz they are 13230, 15435 and 17640 frames.
Recording MakeRecording(int sentences, int rate, int channels) {
    Recording r;
    r.rate = rate;
    r.channels = channels;
    // A start at frame 1 leaves no room for the lead-in of 100 frames, while the later sentences
    // have it, so both cases occur in one recording.
    uint32_t frame = 1;
    r.marks.push_back(frame);
    for (int s = 0; s < sentences; ++s) {
        const uint32_t length = uint32_t(rate) * uint32_t(6 + s % 3) / 10; // 0.6 to 0.8 s
        // Widened to 64 bits before the multiplication, because frame × 1000 would pass 32 bits
        // from 4294968 frames on.
        r.lyrics.push_back(
            {int32_t(int64_t(frame) * 1000 / rate), QStringLiteral("Sentence %1?").arg(s + 1)});
        frame += length;
        r.marks.push_back(frame);
    }
    // A tenth of a second of silence follows the last mark.
    r.samples.assign(size_t(frame + rate / 10) * channels, 0);
    for (size_t k = 0; k + 1 < r.marks.size(); ++k) {
        const double pitch = 300.0 + 50.0 * double(k);
        // The tone stops 0.2 s before the next mark. The shortest sentence is 0.6 s, so the
        // unsigned subtraction cannot fall below the sentence's start and at least 0.4 s of tone
        // remains.
        for (uint32_t i = r.marks[k]; i < r.marks[k + 1] - rate / 5; ++i) {
            const auto v = int16_t(6000 * std::sin(2 * M_PI * pitch * i / rate));
            for (int c = 0; c < channels; ++c) {
                r.samples[size_t(i) * channels + c] = v;
            }
        }
    }
    return r;
}

// Gives no bytes for a file that cannot be opened, the same as for an empty one.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives each test a folder of its own, deleted with the fixture, and the usual way from a
// recording to a finished export.
class LibraryExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // No test creates this file: the path places and names the library, while the samples come
        // from memory.
        m_media = m_dir.filePath("unit5.wav");
    }

    // The source points into r.marks, so r has to outlive it.
    LibrarySource Source(const Recording& r, const QString& title = "Lesson One") const {
        LibrarySource source;
        source.mediaPath = m_media;
        source.title = title;
        // For 22050 Hz this gives 352 kbps. The text names PCM, so the MP3 settings come from the
        // fallback table and not from the text.
        source.formatText = QStringLiteral("PCM; %1 Hz; mono; %2 kbps").arg(r.rate).arg(r.rate * 16 / 1000);
        source.rate = r.rate;
        source.channels = r.channels;
        source.marks = r.marks.data();
        source.markCount = int(r.marks.size());
        source.lyrics = r.lyrics;
        return source;
    }

    // Prepares and runs an export to its end; the folder state it met.
    FolderState Export(const Recording& r, const LibrarySettings& settings, int workers = 0) const {
        LibraryStart start = PrepareLibrary(Source(r), settings);
        // A refused folder ends the export here, before a run exists that could write into it.
        if (start.folder != FolderState::Ready) {
            return start.folder;
        }
        // The plan is moved into the run, so start.plan must not be used afterwards. The second
        // field counts frames, hence the division by the channels.
        LibraryExportRun run(std::move(start.plan),
                             {r.samples.data(), r.samples.size() / r.channels, r.rate, r.channels}, workers);
        run.Wait();
        EXPECT_EQ(run.Error(), "");
        // Done counts sentences, not files, so the number of copies does not matter; a single mark
        // gives 0.
        EXPECT_EQ(run.Done(), int(r.marks.size()) - 1);
        return FolderState::Ready;
    }

    QString Library() const { return m_dir.filePath("unit5_wav"); }
    // Sorted by name, so the result can be compared with a written list. Hidden files and special
    // ones such as pipes are left out; tests that care about those list the folder themselves.
    QStringList Files() const { return QDir(Library()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir m_dir;
    QString m_media;
};

TEST_F(LibraryExportTest, EveryFileDecodesToItsSentenceAndPause) {
    const Recording r = MakeRecording(4, 22050, 1);
    LibrarySettings settings;
    // The sentences of 0.6 and 0.7 s get 200 ms of pause, half their length cut to whole steps,
    // and the one of 0.8 s gets 400 ms.
    settings.pausePercent = 50;
    ASSERT_EQ(Export(r, settings), FolderState::Ready);
    // A name is the base unit5, the sentence number in two digits and the copy digit: unit5010 is
    // copy 0 of sentence 01.
    EXPECT_EQ(Files(), QStringList({"unit5010.lrc", "unit5010.mp3", "unit5020.lrc", "unit5020.mp3",
                                    "unit5030.lrc", "unit5030.mp3", "unit5040.lrc", "unit5040.mp3"}));
    for (int k = 1; k <= 4; ++k) {
        // Ends before the copy digit, which is added with the extension below.
        const QString stem = Library() + QStringLiteral("/unit50%1").arg(k);
        const SentenceCut cut = CutSentence(r.marks[k - 1], r.marks[k], 50, r.rate);
        const auto decoded = DecodeMediaFile(stem + "0.mp3", {});
        ASSERT_TRUE(decoded.pcm);
        EXPECT_EQ(decoded.pcm->rate(), 22050);
        EXPECT_EQ(decoded.pcm->channels(), 1);
        const double expected = double(cut.to - cut.from + cut.silenceFrames);
        // An MP3 holds whole frames, 576 samples each at this rate, so the length may be off by up
        // to two of them.
        EXPECT_NEAR(double(decoded.pcm->frames()), expected, 1152.0) << k;
        // The title loses its blanks and gains the sentence number.
        EXPECT_EQ(decoded.title, QStringLiteral("LessonOne0%1").arg(k));
        EXPECT_EQ(ReadAll(stem + "0.lrc"), QStringLiteral("[00:00.00]Sentence %1?").arg(k).toLatin1());

        // The tone is where the sentence was and the pause is silent.
        const int16_t* pcm = decoded.pcm->data();
        const uint64_t sentence = cut.to - cut.from;
        double loud = 0, quiet = 0;
        // These samples lie well inside the tone, which lasts at least 8820 frames and starts at
        // most 100 frames into the file.
        for (uint64_t i = 1000; i < 3000; ++i) {
            loud = std::max(loud, std::abs(double(pcm[i])));
        }
        // The margins of 500 samples keep the coder's smear at the sentence's end and at the
        // file's end out of the measurement. The shortest pause here is 4410 frames, so enough is
        // left to measure.
        for (uint64_t i = sentence + 500; i < decoded.pcm->frames() - 500; ++i) {
            quiet = std::max(quiet, std::abs(double(pcm[i])));
        }
        // The tone was made with an amplitude of 6000; half of it is enough to tell sound from
        // silence after lossy coding.
        EXPECT_GT(loud, 3000);
        EXPECT_LT(quiet, 200);
    }
}

TEST_F(LibraryExportTest, CopiesAreByteForByteTheSameFile) {
    const Recording r = MakeRecording(2, 22050, 1);
    for (const int copies : {1, 5}) {
        // Without this the second round would meet the MP3 files of the first and not be Ready.
        QDir(Library()).removeRecursively();
        LibrarySettings settings;
        settings.copies = copies;
        ASSERT_EQ(Export(r, settings), FolderState::Ready);
        // Two sentences, each with an MP3 and an LRC file for every copy.
        EXPECT_EQ(Files().size(), 2 * 2 * copies) << copies;
        for (int j = 0; j < copies; ++j) {
            EXPECT_EQ(ReadAll(Library() + QStringLiteral("/unit502%1.mp3").arg(j)),
                      ReadAll(Library() + "/unit5020.mp3"));
            EXPECT_EQ(ReadAll(Library() + QStringLiteral("/unit502%1.lrc").arg(j)), "[00:00.00]Sentence 2?");
        }
        // Copies count from 0, so the digit equal to their number must be free: unit5021 for one
        // copy, unit5025 for five.
        EXPECT_FALSE(QFile::exists(Library() + QStringLiteral("/unit502%1.mp3").arg(copies)));
    }
}

TEST_F(LibraryExportTest, NamedByTextWithoutLrcFiles) {
    const Recording r = MakeRecording(2, 44100, 2);
    LibrarySettings settings;
    settings.lrcNaming = true;
    settings.copies = 2;
    ASSERT_EQ(Export(r, settings), FolderState::Ready);
    // The name is made of the number, the text and the copy digit. The question mark cannot stand
    // in a file name and becomes the blank before the digit.
    EXPECT_EQ(Files(), QStringList({"01Sentence 1 0.mp3", "01Sentence 1 1.mp3", "02Sentence 2 0.mp3",
                                    "02Sentence 2 1.mp3"}));
    const auto decoded = DecodeMediaFile(Library() + "/02Sentence 2 0.mp3", {});
    EXPECT_EQ(decoded.pcm->rate(), 44100);
    EXPECT_EQ(decoded.pcm->channels(), 2);
}

TEST_F(LibraryExportTest, TwoWorkersWriteTheSameBytesAsOne) {
    const Recording r = MakeRecording(6, 22050, 1);
    LibrarySettings settings;
    settings.pausePercent = 120;
    ASSERT_EQ(Export(r, settings, 1), FolderState::Ready);
    std::vector<QByteArray> single;
    // Files() is sorted, so index i means the same name in both runs, whatever order the workers
    // finished in.
    for (const QString& name : Files()) {
        single.push_back(ReadAll(Library() + "/" + name));
    }
    QDir(Library()).removeRecursively();
    ASSERT_EQ(Export(r, settings, 2), FolderState::Ready);
    const QStringList names = Files();
    ASSERT_EQ(size_t(names.size()), single.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        EXPECT_EQ(ReadAll(Library() + "/" + names[i]), single[size_t(i)]) << names[i].toStdString();
    }
}

TEST_F(LibraryExportTest, AFolderHoldingMp3FilesIsLeftAlone) {
    const Recording r = MakeRecording(2, 22050, 1);
    ASSERT_TRUE(QDir().mkdir(Library()));
    // The capital letters check that the extension is recognised whatever its case.
    QFile old(Library() + "/OLD.MP3");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    EXPECT_EQ(Export(r, {}), FolderState::HoldsMp3);
    EXPECT_EQ(Files(), QStringList({"OLD.MP3"}));
}

TEST_F(LibraryExportTest, AFolderWithOnlyLrcFilesIsReusedAndOverwritten) {
    const Recording r = MakeRecording(2, 22050, 1);
    ASSERT_TRUE(QDir().mkdir(Library()));
    QFile old(Library() + "/unit5010.lrc");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Longer than the new text, so a file written over without being shortened would keep a tail
    // of the old one and fail the comparison.
    old.write("a much longer old text than the new one");
    old.close();
    EXPECT_EQ(Export(r, {}), FolderState::Ready);
    EXPECT_EQ(ReadAll(Library() + "/unit5010.lrc"), "[00:00.00]Sentence 1?");
    EXPECT_TRUE(QFile::exists(Library() + "/unit5020.mp3"));
}

TEST_F(LibraryExportTest, AFolderThatCannotBeMadeIsReported) {
    const Recording r = MakeRecording(2, 22050, 1);
    // A plain file already has the folder's name, so the folder cannot be made.
    QFile blocker(Library());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(Export(r, {}), FolderState::CannotCreate);
}

// A link named like the library folder would have the library written wherever it points, even
// into a folder of other files.
TEST_F(LibraryExportTest, ALinkInPlaceOfTheFolderIsRefusedWhereverItLeads) {
    const Recording r = MakeRecording(2, 22050, 1);
    const QString elsewhere = m_dir.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    // The link leads once to an existing folder and once to nothing; following the second could
    // create its target.
    for (const QString& target : {elsewhere, m_dir.filePath("nothing")}) {
        // Removes the link of the round before and not what it points to.
        QFile::remove(Library());
        ASSERT_TRUE(QFile::link(target, Library()));
        EXPECT_EQ(Export(r, {}), FolderState::CannotCreate) << target.toStdString();
        EXPECT_TRUE(QDir(elsewhere).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("nothing")));
    }
}

TEST_F(LibraryExportTest, OneMarkMakesTheFolderAndNoFile) {
    Recording r = MakeRecording(1, 22050, 1);
    // One mark encloses no sentence, although the recording still has its one line of text.
    r.marks.resize(1);
    EXPECT_EQ(Export(r, {}), FolderState::Ready);
    EXPECT_TRUE(QFileInfo(Library()).isDir());
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(LibraryExportTest, ACancelledRunLeavesOnlyWholeFiles) {
    const Recording r = MakeRecording(12, 22050, 1);
    LibraryStart start = PrepareLibrary(Source(r), {});
    ASSERT_EQ(start.folder, FolderState::Ready);
    LibraryExportRun run(std::move(start.plan), {r.samples.data(), r.samples.size(), r.rate, r.channels}, 2);
    // The cancel may take effect before, during or after any sentence, so the checks below ask for
    // no fixed number of files, just for a state that fits whatever was done.
    run.Cancel();
    run.Wait();
    EXPECT_TRUE(run.Error().empty());
    // Hidden files are listed too, so a temporary file with a leading dot would be seen.
    const QStringList written = QDir(Library()).entryList(QDir::Files | QDir::Hidden);
    // Every MP3 left there decodes whole; no temporary file stays behind.
    for (const QString& name : written) {
        ASSERT_TRUE(name.endsWith(".mp3") || name.endsWith(".lrc")) << name.toStdString();
        if (name.endsWith(".mp3")) {
            // The shortest sentence has 13230 frames, so a file cut short would probably fall
            // below this.
            EXPECT_GT(DecodeMediaFile(Library() + "/" + name, {}).pcm->frames(), 10000u);
        }
    }
    // Done must agree with the disk: with one copy, every finished sentence has exactly one MP3
    // file.
    EXPECT_EQ(written.filter(QRegularExpression("\\.mp3$")).size(), run.Done());
}

TEST_F(LibraryExportTest, AnMp3ThatCannotBeWrittenEndsTheRunWithTheReason) {
    const Recording r = MakeRecording(3, 22050, 1);
    LibraryStart start = PrepareLibrary(Source(r), {});
    // Made after the preparation, which would otherwise find an entry named .mp3 and refuse the
    // folder before the run could meet it.
    ASSERT_TRUE(QDir().mkdir(Library() + "/unit5020.mp3")); // a folder where the file should go
    LibraryExportRun run(std::move(start.plan), {r.samples.data(), r.samples.size(), r.rate, r.channels}, 1);
    run.Wait();
    EXPECT_NE(run.Error().find("unit5020.mp3"), std::string::npos) << run.Error();
    EXPECT_NE(run.Error().find("is not a regular file"), std::string::npos) << run.Error(); // the cause
    // A run ended by an error must remain distinguishable from one the user cancelled.
    EXPECT_FALSE(run.Cancelled());
}

// An LRC file that is not written leaves a sentence without its subtitle: the run fails as for an
// MP3 file, naming the file and why.
TEST_F(LibraryExportTest, AnLrcFileThatCannotBeWrittenEndsTheRunWithTheReason) {
    const Recording r = MakeRecording(3, 22050, 1);
    const QString linkTarget = m_dir.filePath("target.txt");
    struct Case {
        const char* name;
        // Puts the obstacle at the given path and returns whether that worked.
        std::function<bool(const QString&)> block;
        const char* cause;
    };
    const Case cases[] = {
        {"unit5010.lrc", [&](const QString& path) { return QFile::link(linkTarget, path); }, "symbolic link"},
        {"unit5020.lrc",
         [](const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        QDir(Library()).removeRecursively();
        LibraryStart start = PrepareLibrary(Source(r), {});
        ASSERT_EQ(start.folder, FolderState::Ready);
        // Placed after the preparation, so it is the run that meets the obstacle.
        ASSERT_TRUE(c.block(Library() + "/" + c.name)) << c.name;
        LibraryExportRun run(std::move(start.plan), {r.samples.data(), r.samples.size(), r.rate, r.channels},
                             1);
        run.Wait();
        EXPECT_NE(run.Error().find(c.name), std::string::npos) << run.Error();
        EXPECT_NE(run.Error().find(c.cause), std::string::npos) << run.Error();
        // The sentence whose LRC file failed must not count as done.
        EXPECT_LT(run.Done(), run.Total()) << c.name;
    }
    // Nothing may have been written through the link: its target never existed and still must not.
    EXPECT_FALSE(QFileInfo::exists(linkTarget));
}

// The first worker may end before the second has been started (the scheduler runs it to its end
// first): the run must still start every worker and end.
TEST_F(LibraryExportTest, AWorkerThatEndsBeforeTheNextStartsLeavesARunThatEnds) {
    const Recording r = MakeRecording(3, 22050, 1);
    LibraryStart start = PrepareLibrary(Source(r), {});
    ASSERT_EQ(start.folder, FolderState::Ready);
    int starts = 0;
    // Stands in for starting a thread: the work runs to its end inside the call, and the thread
    // returned has nothing to join, which the run has to accept.
    const LibraryExportRun::WorkerStart runToItsEnd = [&starts](std::function<void()> work) {
        ++starts;
        work();
        return std::thread();
    };
    // With this start the first worker does all three sentences before the second is started, and
    // the second finds nothing left to do. Both calls happen inside the constructor, so the count
    // can be checked right after it.
    LibraryExportRun run(std::move(start.plan), {r.samples.data(), r.samples.size(), r.rate, r.channels}, 2,
                         runToItsEnd);
    EXPECT_EQ(starts, 2);
    // Every worker has returned, so the run has ended: no waiting is needed to see it.
    EXPECT_TRUE(run.WaitFor(std::chrono::milliseconds(0)));
    EXPECT_EQ(run.Done(), 3);
    EXPECT_EQ(run.Error(), "");
    EXPECT_EQ(Files().filter(QRegularExpression("\\.mp3$")).size(), 3);
}

// An earlier library of the same recording (a run cut short, or just an older one) may be
// replaced: all of its files go, whatever its copies and naming, and nothing else in the folder.
TEST_F(LibraryExportTest, AnEarlierLibraryIsReplacedOnlyWhenAskedAndOnlyItsOwnFiles) {
    const Recording r = MakeRecording(2, 22050, 1);
    LibrarySettings earlier;
    // Five is the largest number of copies, so the later export with two has files to clear that
    // it would not overwrite itself.
    earlier.copies = 5;
    ASSERT_EQ(Export(r, earlier), FolderState::Ready);
    LibrarySettings byText;
    byText.lrcNaming = true;
    byText.copies = 2;
    {
        // A run with the other naming, cut short: only its first sentence was written.
        LibraryStart start = PrepareLibrary(Source(r), byText);
        start.plan.jobs.resize(1);
        LibraryExportRun run(std::move(start.plan), {r.samples.data(), r.samples.size(), r.rate, r.channels});
        run.Wait();
    }
    // Names close to the library's own that still do not belong to it: another extension, no
    // sentence number, and copy digit 9 where copies go from 0 to 4.
    const QStringList others = {"notes.txt", "unit5010.txt", "unit5.lrc", "unit5019.lrc"};
    for (const QString& name : others) {
        QFile file(Library() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QStringList before = Files();
    // Two sentences × five copies × two kinds are 20, then two files named by text and the four
    // others: 26.
    ASSERT_EQ(before.size(), 2 * 5 * 2 + 2 + others.size());

    LibrarySettings now;
    now.copies = 2;
    // Without the request to replace, the earlier library is reported and stays as it was.
    EXPECT_EQ(PrepareLibrary(Source(r), now).folder, FolderState::HoldsLibrary);
    EXPECT_EQ(Files(), before);

    LibraryStart start = PrepareLibrary(Source(r), now, EarlierLibrary::Replace);
    ASSERT_EQ(start.folder, FolderState::Ready);
    // The old files are gone as soon as the preparation returns, before a run exists.
    EXPECT_EQ(Files(), QStringList({"notes.txt", "unit5.lrc", "unit5010.txt", "unit5019.lrc"}));
    LibraryExportRun run(std::move(start.plan), {r.samples.data(), r.samples.size(), r.rate, r.channels});
    run.Wait();
    EXPECT_EQ(Files(), QStringList({"notes.txt", "unit5.lrc", "unit5010.lrc", "unit5010.mp3", "unit5010.txt",
                                    "unit5011.lrc", "unit5011.mp3", "unit5019.lrc", "unit5020.lrc",
                                    "unit5020.mp3", "unit5021.lrc", "unit5021.mp3"}));
}

// MP3 files the export would not write belong to someone else: the folder is refused even when
// asked to replace, and nothing in it is touched.
TEST_F(LibraryExportTest, OtherMp3FilesAreNeverReplaced) {
    // The folder starts with a library that could be replaced, so each refusal below comes from
    // the one entry added to it.
    const Recording r = MakeRecording(2, 22050, 1);
    ASSERT_EQ(Export(r, {}), FolderState::Ready);
    const QString elsewhere = m_dir.filePath("song.mp3");
    QFile song(elsewhere);
    ASSERT_TRUE(song.open(QIODevice::WriteOnly));
    song.close();
    struct Case {
        const char* name;
        std::function<bool(const QString&)> make;
    };
    // Having a name the export might use is not enough: a link or a folder called like one of its
    // copies counts as foreign too.
    const Case cases[] = {
        {"song.mp3", [](const QString& path) { return QFile(path).open(QIODevice::WriteOnly); }},
        {"unit5011.mp3",
         [&](const QString& path) { return QFile::link(elsewhere, path); }}, // a link, named as ours
        {"unit5012.mp3", [](const QString& path) { return QDir().mkdir(path); }},
    };
    for (const Case& c : cases) {
        const QString path = Library() + "/" + c.name;
        ASSERT_TRUE(c.make(path)) << c.name;
        const QStringList before =
            QDir(Library()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        EXPECT_EQ(PrepareLibrary(Source(r), {}, EarlierLibrary::Replace).folder, FolderState::HoldsMp3)
            << c.name;
        EXPECT_EQ(QDir(Library()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
        // One of the two calls fits each case: rmdir takes the empty folder and does nothing to a
        // file, remove takes the file or the link.
        QDir().rmdir(path);
        QFile::remove(path);
    }
    // Neither the refused replacement nor the removal of the link may reach the file it points to.
    EXPECT_TRUE(QFileInfo::exists(elsewhere));
}

} // namespace
