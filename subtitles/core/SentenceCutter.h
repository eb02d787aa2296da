#pragma once

#include <QString>
#include <QStringList>

namespace echoloop::subtitles {

/// Cuts a plain-text transcript into its sentences, in order, each trimmed and with its own
/// punctuation kept. A sentence ends at . ! ? 。！？ together with the closing quotes and brackets
/// right after them (” ’ " ' 」 』 ） ) 》 】), and at an empty line. A full stop does not end a
/// sentence in a decimal ("3.5"), after a common abbreviation ("Mr.", "e.g.", "etc.", any case) or
/// a single capital initial other than "I" ("J."), when a letter follows it without a blank
/// ("U.S"), nor (as '!' and '?' do not) when the next word starts with a small letter ('"Hi!" he
/// said.'). An ellipsis ("...", "…", "……") ends a sentence only before a capital letter or at the
/// end of the paragraph: elsewhere it is a pause inside one. Blanks and single line breaks become
/// one blank; a line break between two Chinese characters becomes nothing. A text without any
/// such punctuation is one sentence; an empty text none. Any thread.
QStringList CutIntoSentences(const QString& text);

} // namespace echoloop::subtitles
