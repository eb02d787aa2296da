#pragma once

#include <QByteArray>
#include <QString>

namespace echoloop::engine {

/// The bytes the file system knows a name by. File names are bytes, not text: a name copied from
/// a Windows disk may hold bytes that are not UTF-8. NameFromFileSystem keeps each such byte as a
/// lone surrogate U+DC80..U+DCFF, and this function turns it back into that byte, so a name read
/// from the file system (or the command line) opens the same file again. Everything else is UTF-8.
/// Any thread.
QByteArray FileSystemName(const QString& path);

/// A file name's bytes as a string that FileSystemName gives back unchanged: valid UTF-8 decodes as
/// usual, every other byte becomes the lone surrogate U+DC00 + byte. Any thread.
QString NameFromFileSystem(const QByteArray& bytes);

} // namespace echoloop::engine
