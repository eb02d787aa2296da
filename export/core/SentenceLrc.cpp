/*
 * Puts a zero timestamp before the sentence's text and leaves the encoding to the marks code.
 */
#include "export/core/SentenceLrc.h"

#include "marks/core/MarksFile.h"

namespace echoloop::library {

QByteArray SentenceLrcBytes(const QString& text, bool unicode) {
    return marks::EncodeMarksText(QStringLiteral("[00:00.00]") + text, unicode);
}

} // namespace echoloop::library
