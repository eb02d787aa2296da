/*
 * Prepares playlists for the view tests, as settings entries and as small WAV files on disk;
 * StorePlaylist belongs before the harness's Start, so that the view comes up with the list.
 */
#include "tests/playlistview/PlaylistHarness.h"

#include "settings/SettingsKeys.h"

namespace echoloop::test {

void StorePlaylist(ViewHarness& h, const QStringList& paths, int position, int sortType) {
    h.settings->Write(Keys::PlaylistCount, int(paths.size()));
    for (int n = 0; n < paths.size(); ++n) {
        h.settings->WriteString(Keys::kPlaylistSection, Keys::EntryKey(n), paths[n]);
    }
    h.settings->Write(Keys::PlaylistPos, position);
    h.settings->Write(Keys::PlaylistSortType, sortType);
}

QStringList MakeWavs(ViewHarness& h, const QString& stem, int count, int seconds) {
    QStringList paths;
    for (int n = 0; n < count; ++n) {
        // The stem fills %1 and the number %2, so "track" and 2 give track2.wav.
        paths.append(h.MakeWav(QStringLiteral("%1%2.wav").arg(stem).arg(n), seconds));
    }
    return paths;
}

} // namespace echoloop::test
