#include "timedtext/core/CueText.h"

#include <QRegularExpression>
#include <QStringList>

namespace echoloop::timedtext {

namespace {

// Han, kana, Hangul and the full-width forms: scripts written without spaces between words, so a
// line break inside a sentence joins without one.
bool IsCjk(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xAC00 && u <= 0xD7AF) || (u >= 0xF900 && u <= 0xFAFF) ||
           (u >= 0xFF00 && u <= 0xFFEF);
}

// The character references subtitle files use; numeric ones in both bases.
QString DecodeReferences(const QString& text) {
    static const QRegularExpression reference(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]{2,6});"));
    QString out;
    qsizetype last = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        QString replacement = match.captured(0);
        if (name.startsWith(u'#')) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
            const uint code = hex ? name.sliced(2).toUInt(&ok, 16) : name.sliced(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                const char32_t unit = code;
                replacement = QString::fromUcs4(&unit, 1);
            }
        } else if (name == u"amp") {
            replacement = QStringLiteral("&");
        } else if (name == u"lt") {
            replacement = QStringLiteral("<");
        } else if (name == u"gt") {
            replacement = QStringLiteral(">");
        } else if (name == u"quot") {
            replacement = QStringLiteral("\"");
        } else if (name == u"apos") {
            replacement = QStringLiteral("'");
        } else if (name == u"nbsp") {
            replacement = QStringLiteral(" ");
        } else if (name == u"lrm" || name == u"rlm") {
            replacement.clear();
        }
        out += QStringView(text).sliced(last, match.capturedStart() - last);
        out += replacement;
        last = match.capturedEnd();
    }
    out += QStringView(text).sliced(last);
    return out;
}

} // namespace

QString JoinCueLines(const QStringList& lines) {
    QString joined;
    for (const QString& line : lines) {
        const QString simple = line.simplified();
        if (simple.isEmpty()) {
            continue;
        }
        if (!joined.isEmpty() && !(IsCjk(joined.back()) && IsCjk(simple.front()))) {
            joined += u' ';
        }
        joined += simple;
    }
    return joined;
}

QString PlainTextOfSrtCue(const QString& markup) {
    // Tags open with a letter, a slash or a digit (a karaoke timestamp), so "a < b" stays text.
    static const QRegularExpression tag(QStringLiteral("</?[A-Za-z0-9][^<>]*>"));
    // Many SRT files carry ASS positioning such as {\an8} that players honour.
    static const QRegularExpression assBlock(QStringLiteral("\\{\\\\[^}]*\\}"));
    QString text = markup;
    text.remove(assBlock);
    text.remove(tag);
    return JoinCueLines(DecodeReferences(text).split(u'\n'));
}

QString PlainTextOfAssCue(const QString& markup) {
    static const QRegularExpression drawingScale(QStringLiteral("\\\\p([0-9]+)"));
    QStringList lines{QString()};
    bool drawing = false;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        if (c == u'{') {
            const qsizetype close = markup.indexOf(u'}', i + 1);
            if (close > i) {
                const QString block = markup.sliced(i + 1, close - i - 1);
                // The last \p in the block decides: a scale above 0 starts a drawing, 0 ends it.
                for (auto it = drawingScale.globalMatch(block); it.hasNext();) {
                    drawing = it.next().captured(1).toInt() != 0;
                }
                i = close;
                continue;
            }
        }
        if (c == u'\\' && i + 1 < markup.size()) {
            const QChar next = markup[i + 1];
            if (next == u'N' || next == u'n') {
                lines.append(QString());
                ++i;
                continue;
            }
            if (next == u'h') {
                lines.back() += u' ';
                ++i;
                continue;
            }
        }
        if (!drawing) {
            lines.back() += c;
        }
    }
    return JoinCueLines(lines);
}

} // namespace echoloop::timedtext
