#pragma once

#include <QString>
#include <QStringList>

namespace echoloop::playlist {

/// The full paths of the recordings among names (the files of folder, in the order the file system
/// lists them) in the order a folder joins the playlist: kind by kind in the open dialog's order
/// (mp2, mpa, mp3, wav, ...), and within one kind as listed. Extensions match case aside, as a
/// file copied from Windows may be "UNIT1.MP3". Any thread.
QStringList OrderFolderEntries(const QString& folder, const QStringList& names);

/// The recordings directly in folder (not in its sub-folders), ordered as OrderFolderEntries does;
/// empty when the folder cannot be read. Any thread.
QStringList ScanFolder(const QString& folder);

} // namespace echoloop::playlist
