#include "marks/core/RecordingForMarks.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using echoloop::marks::RecordingForOpenedPath;

TEST(RecordingForMarks, AMarksFileOpensTheRecordingBesideIt) {
    struct Case {
        QString opened;
        QSet<QString> files; // what exists beside it
        QString expected;
    };
    const Case cases[] = {
        {"/c/unit5.lrc", {"/c/unit5.lrc", "/c/unit5.mp3"}, "/c/unit5.mp3"},
        {"/c/unit5.LRC", {"/c/unit5.wav"}, "/c/unit5.wav"},
        {"/c/unit5.lrc", {"/c/unit5.MP3"}, "/c/unit5.MP3"},
        // Several recordings of the name: the open dialog's order decides.
        {"/c/unit5.lrc", {"/c/unit5.wav", "/c/unit5.mp3", "/c/unit5.mp2"}, "/c/unit5.mp2"},
        {"/c/a.b.lrc", {"/c/a.b.ogg", "/c/a.ogg"}, "/c/a.b.ogg"},
        // A file that is not a recording of ours beside it does not count.
        {"/c/unit5.lrc", {"/c/unit5.txt", "/c/unit5.aiff"}, "/c/unit5.lrc"},
        // A film's marks file opens the film.
        {"/c/film.lrc", {"/c/film.srt", "/c/film.mkv"}, "/c/film.mkv"},
        {"/c/unit5.lrc", {}, "/c/unit5.lrc"},
        // Recordings and other paths stay as they are.
        {"/c/unit5.mp3", {"/c/unit5.mp3", "/c/unit5.wav"}, "/c/unit5.mp3"},
        {"/c/lrc", {"/c/.mp3"}, "/c/lrc"},
        {".lrc", {".mp3"}, ".lrc"},
        {"/c/unit5.lrc.bak", {"/c/unit5.mp3"}, "/c/unit5.lrc.bak"},
    };
    for (const Case& c : cases) {
        const auto isFile = [&](const QString& path) { return c.files.contains(path); };
        EXPECT_EQ(RecordingForOpenedPath(c.opened, isFile), c.expected) << c.opened.toStdString();
    }
}

} // namespace
