/*
 * Checks the settings store against real ini files below a temporary folder. Values go in through
 * one store, and many tests then read them back through a second store or as raw bytes, so that a
 * value held only in memory cannot pass for a saved one. Other tests write the file by hand to see
 * how odd contents are read. The last ones make the flush fail, by limiting the file size or by
 * putting a link, FIFO, socket or device node in the file's place, and check three things: the
 * error names the path the store was given, what was there is unchanged, and a link to a regular
 * file is followed.
 */
#include "settings/SettingsStore.h"

#include <cstring>
#include <optional>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "tests/support/TestFiles.h"

namespace {

// GoogleTest builds a new fixture for each test, so each starts with its own empty folder, which
// QTemporaryDir removes when the test ends.
class SettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
    // Only the temporary folder itself exists at first, not its echoloop subfolder. Tests that
    // write through the store therefore also check that it makes the folder, while tests that
    // place a file or link here by hand must call mkpath first.
    QString Path() const { return m_dir.filePath(QStringLiteral("echoloop/echoloop.ini")); }
};

TEST_F(SettingsStoreTest, EmptyStoreGivesEveryDefault) {
    SettingsStore store(Path());
    EXPECT_EQ(store.Read(Keys::ViewMaximized), 1999);
    EXPECT_EQ(store.Read(Keys::ViewRight), 772);
    EXPECT_EQ(store.Read(Keys::ViewBottom), 333);
    EXPECT_EQ(store.Read(Keys::WindowStep), 19);
    // A default of -1 keeps a count that was never stored apart from a stored 0.
    EXPECT_EQ(store.Read(Keys::ToolCount), -1);
    EXPECT_EQ(store.Read(Keys::TimerRestDays), 65);
    EXPECT_EQ(store.Read(Keys::TitleSaying), QStringLiteral("Echoloop"));
    EXPECT_EQ(store.Read(Keys::WalkmanTool), QString());
    // Binary keys have no default block: a missing one reads as an empty array, which is also what
    // a block of the wrong length gives in BinaryOfTheWrongLengthReadsAsMissing.
    EXPECT_TRUE(store.Read(Keys::AccelValue).isEmpty());
    EXPECT_TRUE(store.Read(Keys::ViewBarFont).isEmpty());
}

TEST_F(SettingsStoreTest, ValuesOfEveryKindSurviveANewStore) {
    // The typed read accepts a font block of exactly this length; one byte less reads as missing
    // in the next test.
    const QByteArray font(92, '\x07');
    // The comma, semicolon and equals sign can all carry meaning in an ini file, and the Chinese
    // characters need an encoding, so this path comes back whole only if writing and reading agree
    // on both.
    const QString path = QStringLiteral("/home/学习者/听力, 第1课/lesson=1;a.mp3");
    {
        SettingsStore store(Path());
        store.Write(Keys::ViewMaximized, 3);
        store.Write(Keys::ViewLeft, -40);
        store.Write(Keys::TitleSaying, QStringLiteral("每天进步一点点"));
        store.WriteString(Keys::kPlaylistSection, Keys::EntryKey(0), path);
        store.WriteString(Keys::kRecentSection, Keys::RecentFileKey(0), path);
        store.Write(Keys::ViewBarFont, font);
        // The length has to be given: without it QByteArray would stop at the first zero byte and
        // hold one byte instead of four.
        store.Write(Keys::ViewBarColor, QByteArray("\xff\x00\x00\x00", 4));
        store.Flush();
    }
    // The first store is already destroyed here, so these values can only come from the file.
    SettingsStore reopened(Path());
    EXPECT_EQ(reopened.Read(Keys::ViewMaximized), 3);
    EXPECT_EQ(reopened.Read(Keys::ViewLeft), -40);
    EXPECT_EQ(reopened.Read(Keys::TitleSaying), QStringLiteral("每天进步一点点"));
    // Section and key are spelled out instead of taken from Keys, which pins the names used in the
    // file. Index 0 is F0 in the playlist but File1 in the recent list, which counts from one.
    EXPECT_EQ(reopened.ReadString(QStringLiteral("PLAYLIST"), QStringLiteral("F0")), path);
    EXPECT_EQ(reopened.ReadString(QStringLiteral("Recent File List"), QStringLiteral("File1")), path);
    EXPECT_EQ(reopened.Read(Keys::ViewBarFont), font);
    EXPECT_EQ(reopened.Read(Keys::ViewBarColor), QByteArray("\xff\x00\x00\x00", 4));
}

TEST_F(SettingsStoreTest, BinaryOfTheWrongLengthReadsAsMissing) {
    SettingsStore store(Path());
    // Writing accepts a block of any of these lengths; the length is checked by the typed Read.
    // The 91 bytes are one short of a font, 101 one more than a shortcut table, and 3 one short of
    // a colour.
    store.Write(Keys::ViewBarFont, QByteArray(91, 'x'));
    store.Write(Keys::AccelValue, QByteArray(101, 'x'));
    store.Write(Keys::ViewEditColor, QByteArray(3, 'x'));
    EXPECT_TRUE(store.Read(Keys::ViewBarFont).isEmpty());
    EXPECT_TRUE(store.Read(Keys::AccelValue).isEmpty());
    EXPECT_TRUE(store.Read(Keys::ViewEditColor).isEmpty());
    // The raw block stays readable for whoever wants to look at it.
    EXPECT_EQ(store.ReadBinary(QStringLiteral("VIEW"), QStringLiteral("BARFONT")).size(), 91);
}

TEST_F(SettingsStoreTest, ValuesOfAnotherKindReadAsTheDefault) {
    // QFile::open creates a file but no folders, so the folder must be there first.
    QDir().mkpath(QFileInfo(Path()).absolutePath());
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Each line breaks its key in another way: a word for a number reads as 1999, a byte array for
    // a number as 0, and an empty number as 100, each the key's own default. Text in place of a
    // binary block reads as empty. Spaces around a number do no harm, so TOP reads as 12.
    file.write("[VIEW]\nMAXIMIZED=three\nLEFT=@ByteArray(abc)\nTOP= 12 \nBARFONT=plain text\n"
               "[ITERATE]\nTIMES=\n");
    // Closing writes out QFile's buffer; a store built before that could find an empty file.
    file.close();
    SettingsStore store(Path());
    EXPECT_EQ(store.Read(Keys::ViewMaximized), 1999);
    EXPECT_EQ(store.Read(Keys::ViewLeft), 0);
    EXPECT_EQ(store.Read(Keys::ViewTop), 12);
    EXPECT_TRUE(store.Read(Keys::ViewBarFont).isEmpty());
    EXPECT_EQ(store.Read(Keys::IterateTimes), 100);
    // A string read does not turn a byte array into text either: it returns the fallback passed by
    // the caller.
    EXPECT_EQ(store.ReadString(QStringLiteral("VIEW"), QStringLiteral("LEFT"), QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST_F(SettingsStoreTest, OneIniGroupPerSectionWithTheSameKeys) {
    {
        // There is no Flush in this block, so the values must have reached the disk by the time
        // the store is destroyed.
        SettingsStore store(Path());
        store.Write(Keys::ViewMaximized, 3);
        store.Write(Keys::PrefRatio, 25);
        store.WriteString(Keys::kRecentSection, Keys::RecentFileKey(3), QStringLiteral("/a.mp3"));
    }
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The text is compared across the line break, so the key must directly follow its section
    // header. That holds whatever the order of the sections, since each has just one key here.
    EXPECT_TRUE(text.contains(QStringLiteral("[VIEW]\nMAXIMIZED=3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("[PREFERENCE]\nRATIO=25"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("File4=/a.mp3"))) << text.toStdString();
}

TEST_F(SettingsStoreTest, DefaultPathFollowsXdgConfigHome) {
    // The environment belongs to the whole process, so the old value is put back for the tests
    // that run later. The check in between is an EXPECT because a failing ASSERT would return
    // before the restore.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
    EXPECT_EQ(SettingsStore::DefaultPath(), m_dir.path() + QStringLiteral("/echoloop/echoloop.ini"));
    // qgetenv gives an empty array for an unset variable and for an empty one, so both end up
    // unset here. The XDG rules treat the two alike.
    if (saved.isEmpty()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", saved);
    }
}

TEST_F(SettingsStoreTest, AWriteToAnUnwritablePlaceDoesNotThrow) {
    // No folder can be created below /proc, not even by root, so this flush fails whichever user
    // runs the tests.
    SettingsStore store(QStringLiteral("/proc/echoloop-no-such/echoloop.ini"));
    EXPECT_NO_THROW({
        store.Write(Keys::ViewTop, 5);
        EXPECT_FALSE(store.Flush());
    });
    EXPECT_EQ(store.Read(Keys::ViewTop), 5); // still held for this run
}

TEST_F(SettingsStoreTest, RangedNumbersAreClampedOnReading) {
    SettingsStore store(Path());
    // Each row is a key, the number written and the number read. The rows show a range of 0 to 40
    // for the ratio and 1 to 99 for the window step, and a number inside the range, such as 25,
    // passes unchanged. The largest int must clamp to 99 without overflowing.
    const std::tuple<IntKey, int, int> cases[] = {
        {Keys::PrefRatio, 500, 40},
        {Keys::PrefRatio, -7, 0},
        {Keys::PrefRatio, 25, 25},
        {Keys::WindowStep, 0, 1},
        {Keys::WindowStep, 2147483647, 99},
        {Keys::ViewLeft, 5000, 5000}, // placement is fitted onto the screens, not clamped here
    };
    for (const auto& [key, stored, read] : cases) {
        store.Write(key, stored);
        EXPECT_EQ(store.Read(key), read) << key.key << " " << stored;
    }
}

TEST(SettingsKeyNames, IndexedKeys) {
    // Entry, tool and timer names carry the index as it is, while RecentFileKey adds one: index 0
    // gives File1 and index 3 gives File4.
    EXPECT_EQ(Keys::EntryKey(0), QStringLiteral("F0"));
    EXPECT_EQ(Keys::EntryKey(12), QStringLiteral("F12"));
    EXPECT_EQ(Keys::ToolKey(7), QStringLiteral("T7"));
    EXPECT_EQ(Keys::AccelStringKey(24), QStringLiteral("24"));
    EXPECT_EQ(Keys::TimerSection(3), QStringLiteral("TIMER3"));
    EXPECT_EQ(Keys::RecentFileKey(0), QStringLiteral("File1"));
    EXPECT_EQ(Keys::RecentFileKey(3), QStringLiteral("File4"));
}

} // namespace

TEST_F(SettingsStoreTest, AFullDiskKeepsTheLastSettingsAndSaysSo) {
    {
        // Saves a good file first. Its bytes are what every failed flush below has to leave in
        // place.
        SettingsStore store(Path());
        store.Write(Keys::TitleSaying, QStringLiteral("每天进步一点点"));
        ASSERT_TRUE(store.Flush());
    }
    const QByteArray before = echoloop::test::ReadBytes(Path());
    // Small settings fail only when the buffer reaches the disk, large ones while they are written.
    for (const int entries : {3, 3000}) {
        // A new store in each round reads the good file again, so the round with 3 entries and the
        // one with 3000 begin from the same state.
        SettingsStore store(Path());
        for (int i = 0; i < entries; ++i) {
            store.WriteString(Keys::kPlaylistSection, Keys::EntryKey(i),
                              QStringLiteral("/lessons/%1.mp3").arg(i));
        }
        bool flushed = true;
        {
            // The limit lasts only to the end of this block, so the checks and the second flush
            // run without it. Sixteen bytes of room are too few even for the small round: the line
            // F0=/lessons/0.mp3 alone has 17 characters, before its section header and the other
            // two entries.
            const echoloop::test::FileSizeLimit limit(before.size() + 16);
            flushed = store.Flush();
        }
        EXPECT_FALSE(flushed) << entries;
        EXPECT_TRUE(store.FlushError().contains(Path())) << store.FlushError().toStdString();
        // The old file must be intact byte for byte, so a flush may not empty or overwrite it
        // before the new contents are known to be complete.
        EXPECT_EQ(echoloop::test::ReadBytes(Path()), before) << entries;
        // Hidden files are listed too, so a temporary file left over from the failed flush would
        // show up here.
        EXPECT_EQ(QDir(QFileInfo(Path()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("echoloop.ini")});
        // Still pending: the next flush with room writes everything.
        ASSERT_TRUE(store.Flush()) << store.FlushError().toStdString();
        // Reading the last entry shows that the list was not cut short.
        EXPECT_EQ(SettingsStore(Path()).ReadString(Keys::kPlaylistSection, Keys::EntryKey(entries - 1)),
                  QStringLiteral("/lessons/%1.mp3").arg(entries - 1));
        // Puts the good file back for the next round. The store is still alive here, but its flush
        // succeeded, so its destructor must have nothing left to write; otherwise the next round
        // would not find these bytes.
        ASSERT_TRUE(echoloop::test::WriteBytes(Path(), before));
    }
}

TEST_F(SettingsStoreTest, ASettingsFileBehindALinkIsWrittenWhereTheLinkPoints) {
    const QString real = m_dir.filePath(QStringLiteral("dotfiles/echoloop.ini"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(real).absolutePath()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path()).absolutePath()));
    ASSERT_TRUE(echoloop::test::WriteBytes(real, "[TITLE]\nSAYING1=old\n"));
    // Replacing the file at the link's own path would turn the link into a regular file and leave
    // the old text in the real one. The checks at the end look for both.
    ASSERT_TRUE(QFile::link(real, Path()));
    {
        SettingsStore store(Path());
        EXPECT_EQ(store.Read(Keys::TitleSaying), QStringLiteral("old"));
        store.Write(Keys::TitleSaying, QStringLiteral("new"));
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_TRUE(QFileInfo(Path()).isSymLink());
    // Opens the real path directly, so the result does not depend on the link.
    EXPECT_EQ(SettingsStore(real).Read(Keys::TitleSaying), QStringLiteral("new"));
}

namespace {

// Makes a FIFO, a unix socket or (where this process may) a device node at path.
bool MakeSpecialFile(const QString& kind, const QString& path) {
    // The system calls take the path as bytes in the file system's encoding, not as a QString.
    const QByteArray name = QFile::encodeName(path);
    if (kind == "fifo") {
        return mkfifo(name.constData(), 0600) == 0;
    }
    if (kind == "socket") {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The name must leave room for a closing zero byte, hence >= and not >. The copy below
        // does not add that byte; it comes from the address having been zeroed.
        if (size_t(name.size()) >= sizeof address.sun_path) {
            return false;
        }
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0) {
            // The socket's entry in the folder is made by bind and stays after the descriptor is
            // closed, so nothing has to be kept open for the test.
            close(fd);
        }
        return bound;
    }
    // Any kind other than fifo or socket ends up here. Without the right to create device nodes
    // mknod fails and the result is false.
    return mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0; // what /dev/null is
}

mode_t TypeOf(const QString& path) {
    // Uses lstat, so a link is reported as a link and not as what it points to. A result of 0
    // means that nothing could be found at the path; it matches none of the file types.
    struct stat info {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

} // namespace

// Opening a FIFO for reading waits for a writer: the program would never start. A writer is kept
// waiting on the other end, so a store that does open it is released (and the test fails) instead
// of hanging.
TEST_F(SettingsStoreTest, AFifoInTheFilesPlaceIsNeitherReadNorReplaced) {
    const QString fifo = m_dir.filePath(QStringLiteral("fifo"));
    ASSERT_TRUE(MakeSpecialFile("fifo", fifo));
    const QString linked = m_dir.filePath(QStringLiteral("linked.ini"));
    ASSERT_TRUE(QFile::link(fifo, linked));
    // The FIFO is tried directly and then through a link. Both errors must name the path the store
    // was given, so in the second round that is the link, not the FIFO.
    for (const QString& path : {fifo, linked}) {
        // This open blocks until somebody opens the FIFO for reading. It uses the FIFO's own path
        // in both rounds, so the thread waits at the same FIFO whichever path the store gets.
        std::thread writer([&fifo] {
            const int fd = open(QFile::encodeName(fifo).constData(), O_WRONLY | O_CLOEXEC);
            if (fd >= 0) {
                close(fd);
            }
        });
        std::optional<SettingsStore> store;
        store.emplace(path);
        // A non-blocking open for reading returns at once and lets the writer's open finish. It
        // must come before the join, which would otherwise wait for ever, and be closed after it,
        // so that a writer thread that starts late still finds a reader.
        const int release = open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer.join();
        close(release);

        EXPECT_TRUE(store->ReadError().contains(path)) << store->ReadError().toStdString();
        // A file that cannot be read is no reason to stop: the store reports it and answers with
        // the defaults.
        EXPECT_EQ(store->Read(Keys::TitleSaying), QStringLiteral("Echoloop"));
        store->Write(Keys::TitleSaying, QStringLiteral("new"));
        EXPECT_FALSE(store->Flush()) << path.toStdString();
        EXPECT_TRUE(store->FlushError().contains(path)) << store->FlushError().toStdString();
        EXPECT_EQ(TypeOf(fifo), mode_t(S_IFIFO));
    }
}

TEST_F(SettingsStoreTest, BehindALinkOnlyARegularFileIsReplaced) {
    const QString real = m_dir.filePath(QStringLiteral("dotfiles/echoloop.ini"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(real).absolutePath()));
    ASSERT_TRUE(echoloop::test::WriteBytes(real, "[TITLE]\nSAYING1=old\n"));
    struct Case {
        // The kind selects the branch in the loop and also becomes part of the link's name.
        QString kind;
        QString target; // where the settings link points
    };
    // A FIFO is the test above's: opening it here could wait for ever.
    const Case cases[] = {
        {"socket", m_dir.filePath("special/socket")},
        {"device", m_dir.filePath("special/device")},
        {"nothing", m_dir.filePath("missing/folder/echoloop.ini")},
        {"nothing", m_dir.filePath("dotfiles/not-yet.ini")},
        {"link", m_dir.filePath("dotfiles/second-link.ini")}, // a link on to the real file
    };
    // The folder named missing is left out on purpose, so one of the two links to nothing points
    // into a folder that does not exist and the other into one that does.
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("special")));
    ASSERT_TRUE(QFile::link(real, m_dir.filePath("dotfiles/second-link.ini")));
    for (const Case& c : cases) {
        if ((c.kind == "socket" || c.kind == "device") && !MakeSpecialFile(c.kind, c.target)) {
            // Any user may create a socket, so failing at that is a test failure; only the device
            // case may be skipped.
            ASSERT_NE(c.kind, "socket");
            continue; // a device node needs the right to make one
        }
        const QString path = m_dir.filePath(QStringLiteral("link-to-%1.ini").arg(c.kind));
        // Both rows of kind nothing use link-to-nothing.ini, and QFile::link fails if the name is
        // taken. Removing a link leaves its target alone.
        QFile::remove(path);
        ASSERT_TRUE(QFile::link(c.target, path));
        // For the links to nothing this is 0, so the comparison after the flush also checks that
        // no file was created at the target.
        const mode_t before = TypeOf(c.target);
        SettingsStore store(path);
        store.Write(Keys::TitleSaying, QStringLiteral("new"));
        if (c.kind == "link") {
            ASSERT_TRUE(store.Flush()) << store.FlushError().toStdString();
            EXPECT_EQ(SettingsStore(real).Read(Keys::TitleSaying), QStringLiteral("new"));
            // The whole chain of links is followed: the second link is still a link and only the
            // regular file at its end has changed.
            EXPECT_EQ(TypeOf(c.target), mode_t(S_IFLNK));
            continue;
        }
        EXPECT_FALSE(store.Flush()) << c.target.toStdString();
        EXPECT_TRUE(store.FlushError().contains(path)) << store.FlushError().toStdString();
        EXPECT_EQ(TypeOf(c.target), before) << c.target.toStdString();
        EXPECT_TRUE(QFileInfo(path).isSymLink());
    }
    // A link to nothing made no folders where it points.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("missing")));
}
