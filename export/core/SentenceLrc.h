#pragma once

#include <QByteArray>
#include <QString>

namespace echoloop::library {

/// The one-line LRC file beside a sentence file: "[00:00.00]" and the sentence's text as it is,
/// no line end; UTF-16LE after FF FE when unicode, else the marks file's legacy encoding.
/// Any thread.
QByteArray SentenceLrcBytes(const QString& text, bool unicode);

} // namespace echoloop::library
