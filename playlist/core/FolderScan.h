#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace echoloop::playlist {

/// The full paths of the recordings among names (the files of folder, in any order) in the order a
/// folder joins the playlist: kind by kind in the open dialog's order (mp2, mpa, mp3, wav, ...),
/// and within one kind by name as a file manager lists them: in locale's collation, case aside,
/// and numbers by value ("Unit2" before "Unit10"). Extensions match case aside, as a file copied
/// from Windows may be "UNIT1.MP3". Any thread.
QStringList OrderFolderEntries(const QString& folder, const QStringList& names,
                               const QLocale& locale = QLocale());

/// The recordings directly in folder (not in its sub-folders), ordered as OrderFolderEntries does;
/// empty when the folder cannot be read. Any thread.
QStringList ScanFolder(const QString& folder);

} // namespace echoloop::playlist
