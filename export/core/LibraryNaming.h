#pragma once

#include <QString>

namespace echoloop::library {

/// Where the sentence library of a recording goes: "/study/unit5.mp3" gives the folder
/// "/study/unit5_mp3" and the base "unit5".
struct LibraryLocation {
    QString folder;
    QString base;
};

/// The names of one sentence's files: copy j is stem + j + ".mp3" (and ".lrc"); label stands in
/// for the title tag when the recording has none.
struct SentenceNames {
    QString number;
    QString stem;
    QString label;
};

/// Folder = everything up to the last '/', then the file name's part before its last '.', "_" and
/// the part after it. A file name without a '.' has an empty base and counts whole as extension.
/// Any thread.
LibraryLocation LibraryLocationFor(const QString& mediaPath);

/// Sentence k in decimal, two digits while markCount <= 99, three from 100 marks on. Any thread.
QString SentenceNumber(int k, int markCount);

/// The sentence text fit for a file name: . ? * \ / : > < | '"', control characters and the
/// bidirectional controls (embeddings, overrides, isolates and marks) become blanks; an empty text
/// becomes "-". Any thread.
QString FileNameText(const QString& text);

/// The names of sentence k. Without lrcNaming: base + number in the library folder, label the
/// first 27 characters of base + number. With it: number + text, cut to 250 characters and to 250
/// bytes of UTF-8 (a Linux file name holds 255 bytes; "0.mp3" follows), the whole path cut to 250
/// characters but never into the folder or the number, label the first 30 characters of the name.
/// Any thread.
SentenceNames NamesForSentence(const LibraryLocation& location, int k, int markCount, const QString& text,
                               bool lrcNaming);

/// stem + copy + extension ("mp3" or "lrc"). Any thread.
QString CopyPath(const QString& stem, int copy, const char* extension);

/// The title tag of a sentence file: the recording's title without blanks followed by number, or
/// the label when that title has no other characters. Any thread.
QString SentenceTitle(const QString& recordingTitle, const SentenceNames& names);

} // namespace echoloop::library
