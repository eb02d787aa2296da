#include "engine/file/FileSystemName.h"

#include <gtest/gtest.h>

namespace echoloop::engine {
namespace {

TEST(FileSystemName, EveryByteSequenceComesBackUnchanged) {
    const QByteArray cases[] = {
        "/home/u/lesson.mp3",
        "/home/u/\xe7\xac\xac\xe4\xb8\x80\xe8\xaf\xbe.mp3", // valid UTF-8 (Chinese)
        "/mnt/win/le\xe7on.mp3",                            // Latin-1 from a Windows disk
        "/mnt/win/\xb5\xda\xd2\xbb\xbf\xce.mp3",            // GBK
        "\xe7\xac",                                         // a sequence cut short at the end
        "\xc0\x80 \xed\xa0\x80 \xf4\x90\x80\x80 \xf5 \xff", // overlong, surrogate, too large, never valid
        "\xf0\x9f\x8e\xa7.mp3",                             // outside the basic plane
        "",
    };
    for (const QByteArray& bytes : cases) {
        EXPECT_EQ(FileSystemName(NameFromFileSystem(bytes)), bytes) << bytes.toHex().constData();
    }
}

TEST(FileSystemName, ValidUtf8ReadsAsText) {
    const QString name = QStringLiteral("/home/u/第一课 🎧.mp3");
    EXPECT_EQ(NameFromFileSystem(name.toUtf8()), name);
    EXPECT_EQ(FileSystemName(name), name.toUtf8());
    // Each stray byte stays one character, so dots and slashes keep their places.
    EXPECT_EQ(NameFromFileSystem("a\xe7.mp3").size(), 6);
}

} // namespace
} // namespace echoloop::engine
