#pragma once

#include <QString>

namespace echoloop::timedtext {

/// The plain text of an SRT or WebVTT cue: tags such as <i>, <font ...>, <v Name>, <c.x> and
/// embedded timestamps removed, ASS override blocks ({\an8}) too, character references decoded, and
/// its lines joined. Any thread.
QString PlainTextOfSrtCue(const QString& markup);

/// The plain text of an ASS/SSA dialogue text: override blocks in braces removed, vector drawings
/// ({\p1}...{\p0}) dropped, "\N" and "\n" line breaks joined, "\h" read as a space. Any thread.
QString PlainTextOfAssCue(const QString& markup);

/// lines joined into one: each trimmed, empty ones dropped, white space runs made one space, and
/// no space put between two lines where a CJK character meets another. Any thread.
QString JoinCueLines(const QStringList& lines);

} // namespace echoloop::timedtext
