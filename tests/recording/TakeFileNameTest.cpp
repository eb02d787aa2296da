/*
 * Checks how the name chosen for a saved take gets its extension, and the order of the dialog's
 * name filters. The two belong together: the filter number counts from 1 in that same order, so
 * reordering the filters changes which extension gets appended.
 */
#include "recording/core/TakeFileName.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

using echoloop::recording::FixTakeExtension;
using echoloop::recording::TakeSaveNameFilters;

namespace {

TEST(TakeFileName, ExtensionFollowsFilterUnlessAlreadyKnown) {
    struct Case {
        const char* chosen;
        int filter;
        const char* saved;
    };
    // A known extension wins over the filter, but only in lower case: take.MP3 with filter 1
    // becomes take.MP3.mp3. Filters outside 1 to 6 fall back to .mp3. The extension is appended,
    // never substituted, hence take.txt.ogg.
    const Case cases[] = {
        {"/home/u/take", 3, "/home/u/take.wav"},           {"/home/u/take.mp3", 3, "/home/u/take.mp3"},
        {"/home/u/take.MP3", 1, "/home/u/take.MP3.mp3"},   {"/home/u/take.txt", 5, "/home/u/take.txt.ogg"},
        {"/home/u/take.cda", 1, "/home/u/take.cda"},       {"/home/u/take.vox", 2, "/home/u/take.vox"},
        {"/home/u/v1.2/take", 2, "/home/u/v1.2/take.wma"}, // a dot in a folder is no extension
        {"/home/u/take.", 4, "/home/u/take..vox"},         {"/home/u/take", 6, "/home/u/take.cda"},
        {"/home/u/take", 0, "/home/u/take.mp3"},           {"/home/u/take", 7, "/home/u/take.mp3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FixTakeExtension(QString::fromUtf8(c.chosen), c.filter), QString::fromUtf8(c.saved))
            << c.chosen << " with filter " << c.filter;
    }
}

TEST(TakeFileName, NameFiltersInTableOrder) {
    EXPECT_EQ(TakeSaveNameFilters(),
              (QStringList{"Mp3 files (*.mp3)", "Window Media files (*.wma)", "Wav files (*.wav)",
                           "Dialogic ADPCM files (*.vox)", "Ogg Vorbis files (*.ogg)", "CD track (*.cda)"}));
}

} // namespace
