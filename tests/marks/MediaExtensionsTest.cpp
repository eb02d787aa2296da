/*
 * Checks that the extension list, the open dialog's filter, the patterns for folder listings and
 * the engine's decodable kinds agree. The filter is compared as one string, so its order counts
 * too. The folder patterns are tried on real, empty files in a temporary folder.
 */
#include "marks/core/MediaExtensions.h"

#include <iterator>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/decode/MediaDecoder.h"

using echoloop::marks::MediaNamePatterns;
using echoloop::marks::MediaOpenFilter;

TEST(MediaExtensions, OpenFilterListsEveryKindFirstThenSoundAndVideoGroups) {
    EXPECT_EQ(MediaOpenFilter(),
              QStringLiteral(
                  "所有支持的声音文件|*.mp2;*.mpa;*.mp3;*.wav;*.vox;*.ogg;*.wma;*.cda;*.m4a;*.aac;*.m4b;"
                  "*.flac;*.opus;*.mp4;*.mkv;*.webm;*.mov;*.avi|Mp3 files "
                  "(*.mp3)|*.mp3|Wav files (*.wav)|*.wav|Dialogic ADPCM files (*.vox)|*.vox|Ogg "
                  "Vorbis files (*.ogg)|*.ogg|Window Media files (*.wma)|*.wma|CD track "
                  "(*.cda)|*.cda|声音文件 (*.mp2;*.mpa;*.mp3;*.wav;*.vox;*.ogg;*.wma;*.cda;*.m4a;*.aac;"
                  "*.m4b;*.flac;*.opus)|*.mp2;*.mpa;*.mp3;*.wav;*.vox;*.ogg;*.wma;*.cda;*.m4a;*.aac;*.m4b;"
                  "*.flac;*.opus|视频文件 (*.mp4;*.mkv;*.webm;*.mov;*.avi)|*.mp4;*.mkv;*.webm;*.mov;*.avi|"));
}

TEST(MediaExtensions, EveryKindOfferedIsOneTheEngineOpens) {
    for (const char* extension : echoloop::marks::kMediaExtensions) {
        EXPECT_TRUE(echoloop::engine::IsDecodableKind(QString::fromLatin1(extension))) << extension;
    }
    // The loop alone would pass if the engine could decode a kind the list lacks; equal counts
    // rule that out as long as neither side repeats an entry.
    EXPECT_EQ(std::size(echoloop::marks::kMediaExtensions),
              size_t(echoloop::engine::DecodableKinds().size()));
}

TEST(MediaExtensions, FolderListingPicksRecordingsInAnyCase) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Two names must be left out: notes.txt, and mp3, which has no dot before it and so no
    // extension.
    const QStringList names = {"a.MP3", "b.wav", "c.Ogg",     "d.vox",     "e.wma",    "f.mp2",
                               "g.mpa", "h.cda", "notes.txt", "song.flac", "film.MKV", "mp3"};
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The dot sorts before i, so f.mp2 comes before film.MKV.
    const QStringList found = QDir(dir.path()).entryList(MediaNamePatterns(), QDir::Files, QDir::Name);
    EXPECT_EQ(found, (QStringList{"a.MP3", "b.wav", "c.Ogg", "d.vox", "e.wma", "f.mp2", "film.MKV", "g.mpa",
                                  "h.cda", "song.flac"}));
}
