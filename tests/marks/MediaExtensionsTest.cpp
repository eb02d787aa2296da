#include "marks/core/MediaExtensions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using echoloop::marks::MediaNamePatterns;
using echoloop::marks::MediaOpenFilter;

TEST(MediaExtensions, OpenFilterListsEveryKindFirst) {
    EXPECT_EQ(MediaOpenFilter(),
              QStringLiteral("所有支持的声音文件|*.mp2;*.mpa;*.mp3;*.wav;*.vox;*.ogg;*.wma;*.cda|Mp3 files "
                             "(*.mp3)|*.mp3|Wav files (*.wav)|*.wav|Dialogic ADPCM files (*.vox)|*.vox|Ogg "
                             "Vorbis files (*.ogg)|*.ogg|Window Media files (*.wma)|*.wma|CD track "
                             "(*.cda)|*.cda|"));
}

TEST(MediaExtensions, FolderListingPicksRecordingsInAnyCase) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList names = {"a.MP3", "b.wav", "c.Ogg",     "d.vox",     "e.wma", "f.mp2",
                               "g.mpa", "h.cda", "notes.txt", "song.flac", "mp3"};
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QStringList found = QDir(dir.path()).entryList(MediaNamePatterns(), QDir::Files, QDir::Name);
    EXPECT_EQ(found, (QStringList{"a.MP3", "b.wav", "c.Ogg", "d.vox", "e.wma", "f.mp2", "g.mpa", "h.cda"}));
}
