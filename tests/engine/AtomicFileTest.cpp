/*
 * Runs AtomicFile against a real temporary directory, both through the one-call Replace and
 * through the Begin, write, seek and Commit sequence. The checks look at the target's content and
 * usually at the folder listing too, because a temporary left behind shows up there as an extra
 * entry. Each test gets its own fixture object and so its own directory, which lets the tests
 * reuse names such as a.lrc.
 */
#include "engine/file/AtomicFile.h"

#include <functional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/file/FileSystemName.h"

namespace echoloop::engine {
namespace {

using Failure = AtomicFile::Failure;

class AtomicFileTest : public testing::Test {
protected:
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

    // A failed ASSERT here returns from Put only; the calling test records the failure and carries
    // on.
    static void Put(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The "<missing>" marker keeps a file that can't be opened apart from one that is empty.
    static QByteArray Get(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Hidden is needed to see temporaries, whose names start with a dot, and System to see fifos
    // and dangling links. The result is sorted by name, so two listings can be compared directly.
    QStringList Entries(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_dir;
};

TEST_F(AtomicFileTest, RefusesWhatItMustNotReplaceAndLeavesNothingBehind) {
    const QString inside = PathOf("lesson");
    const QString outside = PathOf("outside");
    ASSERT_TRUE(QDir().mkpath(inside));
    ASSERT_TRUE(QDir().mkpath(outside));
    struct Case {
        const char* what;
        const char* name; // inside the lesson folder
        std::function<void(const QString& target)> make;
        Failure expected;
    };
    const Case cases[] = {
        // A lesson archive may carry "a.lrc -> ../outside/x": nothing may appear outside.
        {"dangling link", "a.lrc", [&](const QString& t) { QFile::link(outside + "/x", t); },
         Failure::Refused},
        {"link to a file elsewhere", "b.lrc", [&](const QString& t) { QFile::link(outside + "/secret", t); },
         Failure::Refused},
        {"fifo", "c.lrc", [](const QString& t) { mkfifo(QFile::encodeName(t).constData(), 0644); },
         Failure::Refused},
        {"folder", "d.lrc", [](const QString& t) { QDir().mkpath(t); }, Failure::Refused},
        {"read-only file", "e.lrc",
         [](const QString& t) {
             // The content must go in first, since the next line takes away the write permission.
             Put(t, "old");
             QFile::setPermissions(t, QFileDevice::ReadOwner);
         },
         Failure::NotCreated},
        {"missing folder", "none/f.lrc", [](const QString&) {}, Failure::NotCreated},
    };
    // This has to exist before the loop, or the "link to a file elsewhere" case would be a second
    // dangling link.
    Put(outside + "/secret", "secret");
    for (const Case& c : cases) {
        const QString target = inside + u'/' + QString::fromUtf8(c.name);
        c.make(target);
        // Taken after make, so the obstacle itself is part of the listing and only what Replace
        // adds or removes makes a difference.
        const QStringList before = Entries(inside);
        const AtomicFile::Outcome outcome = AtomicFile::Replace(target, "new marks");
        EXPECT_EQ(outcome.failure, c.expected) << c.what;
        EXPECT_TRUE(outcome.reason.contains(target)) << c.what << ": " << outcome.reason.toStdString();
        EXPECT_EQ(Entries(inside), before) << c.what;
    }
    // A write that followed the dangling link would have created "x" here.
    EXPECT_EQ(Entries(outside), QStringList{"secret"});
    EXPECT_EQ(Get(outside + "/secret"), "secret");
    EXPECT_EQ(Get(inside + "/e.lrc"), "old");
}

TEST_F(AtomicFileTest, KeepsThePermissionsOfTheFileItReplaces) {
    const QString path = PathOf("a.lrc");
    Put(path, "old");
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(AtomicFile::Replace(path, "new").Written());
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask drops the file type bits but keeps setuid, setgid and sticky, so one of those
    // appearing would fail as well.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Get(path), "new");
}

TEST_F(AtomicFileTest, WritersMayPatchAHeaderAfterwards) {
    const QString path = PathOf("take.wav");
    AtomicFile file(path);
    ASSERT_TRUE(file.Begin());
    // Eight bytes go in, seeking to 0 lets "head" replace "xxxx", and size() is still 8, so "!"
    // lands behind "body" and the result is the nine bytes "headbody!".
    ASSERT_EQ(file.write("xxxxbody"), 8);
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write("head"), 4);
    ASSERT_TRUE(file.seek(file.size()));
    ASSERT_EQ(file.write("!"), 1);
    EXPECT_FALSE(QFile::exists(path)); // nothing is seen before the commit
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(Get(path), "headbody!");
    EXPECT_EQ(Entries(m_dir.path()), QStringList{"take.wav"});
}

TEST_F(AtomicFileTest, AnAbandonedWriteLeavesTheOldFile) {
    const QString path = PathOf("a.lrc");
    Put(path, "old");
    {
        // The scope ends without Commit, so the destructor has run by the time the folder is
        // checked.
        AtomicFile file(path);
        ASSERT_TRUE(file.Begin());
        file.write("half of the new");
    }
    EXPECT_EQ(Get(path), "old");
    EXPECT_EQ(Entries(m_dir.path()), QStringList{"a.lrc"});
}

TEST_F(AtomicFileTest, RemovesTemporariesOfKilledSavesButNotOfRunningOnes) {
    const QString path = PathOf("a.lrc");
    // All three follow the pattern dot, target name, six characters, suffix. The foreign one
    // belongs to b.lrc, so a save of a.lrc has to leave it alone even though nobody locks it.
    const QString killed = PathOf(".a.lrc.Xy12ab.echoloop-tmp");
    const QString running = PathOf(".a.lrc.Zz99zz.echoloop-tmp");
    const QString foreign = PathOf(".b.lrc.Xy12ab.echoloop-tmp");
    for (const QString& name : {killed, running, foreign}) {
        Put(name, "partial");
    }
    // A save in progress holds its temporary locked.
    const int held = open(QFile::encodeName(running).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // An flock lock belongs to the open file description, so a separate open conflicts with it
    // even within this process. The descriptor must stay open across Replace, because closing it
    // drops the lock.
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    ASSERT_TRUE(AtomicFile::Replace(path, "marks").Written());
    close(held);
    EXPECT_FALSE(QFile::exists(killed));
    EXPECT_TRUE(QFile::exists(running));
    EXPECT_TRUE(QFile::exists(foreign));
    EXPECT_EQ(Get(path), "marks");
}

TEST_F(AtomicFileTest, WritesNamesThatAreNotUtf8ByTheirBytes) {
    // The byte 0xe7 followed by "o" is not valid UTF-8. The path is built and later opened as raw
    // bytes, so a name altered on its way through QString would not be found.
    const QByteArray name = QFile::encodeName(m_dir.path()) + "/le\xe7on 1.lrc";
    ASSERT_TRUE(AtomicFile::Replace(NameFromFileSystem(name), "marks").Written());
    const int fd = open(name.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // Five bytes are read into eight zeroed ones, which leaves the terminator that
    // QByteArray(bytes) needs below.
    char bytes[8] = {};
    EXPECT_EQ(read(fd, bytes, sizeof bytes), 5);
    close(fd);
    EXPECT_EQ(QByteArray(bytes), "marks");
}

} // namespace
} // namespace echoloop::engine
