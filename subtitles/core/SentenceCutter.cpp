#include "subtitles/core/SentenceCutter.h"

#include <algorithm>
#include <iterator>

namespace echoloop::subtitles {

namespace {

// Words whose full stop belongs to the word. Kept to the titles and Latin abbreviations a
// learner's text meets inside sentences; "No." and "a.m." end sentences too often to be here.
constexpr const char16_t* kAbbreviations[] = {u"mr", u"mrs", u"ms",  u"dr",  u"prof",   u"sr",  u"jr",
                                              u"st", u"mt",  u"vs",  u"etc", u"e.g",    u"i.e", u"cf",
                                              u"eg", u"ie",  u"fig", u"viz", u"approx", u"dept"};

bool IsChineseEnd(QChar c) {
    return c == u'。' || c == u'！' || c == u'？';
}

bool IsTerminator(QChar c) {
    return c == u'.' || c == u'!' || c == u'?' || c == u'…' || IsChineseEnd(c);
}

bool IsCloser(QChar c) {
    return QStringView(u"”’\"'」』）)》】").contains(c);
}

bool IsLatinLetter(QChar c) {
    return c.isLetter() && c.script() == QChar::Script_Latin;
}

// Characters written without blanks between them: Chinese, Japanese, Korean, their full-width
// punctuation, and the curly quotes and ellipsis Chinese text uses.
bool IsWide(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xAC00 && u <= 0xD7AF) || (u >= 0xD800 && u <= 0xDFFF) ||
           (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFFEF) ||
           (u >= 0x2018 && u <= 0x201D) || u == 0x2026;
}

// One paragraph's lines as one line: every run of blanks becomes one blank, except that a line
// break between two wide characters disappears, as a Chinese text wrapped by an editor reads.
QString JoinLines(const QString& paragraph) {
    QString joined;
    joined.reserve(paragraph.size());
    for (qsizetype i = 0; i < paragraph.size();) {
        if (!paragraph[i].isSpace()) {
            joined.append(paragraph[i++]);
            continue;
        }
        qsizetype end = i;
        bool lineBreak = false;
        while (end < paragraph.size() && paragraph[end].isSpace()) {
            lineBreak = lineBreak || paragraph[end] == u'\n';
            ++end;
        }
        const bool wideBothSides =
            !joined.isEmpty() && IsWide(joined.back()) && end < paragraph.size() && IsWide(paragraph[end]);
        if (!(lineBreak && wideBothSides)) {
            joined.append(u' ');
        }
        i = end;
    }
    return joined.trimmed();
}

// The letters and inner dots right before position at, lower-cased: "Mr" before "Mr.", "e.g"
// before "e.g.".
QString WordBefore(const QString& text, qsizetype at) {
    qsizetype begin = at;
    while (begin > 0 && (IsLatinLetter(text[begin - 1]) || text[begin - 1] == u'.')) {
        --begin;
    }
    while (begin < at && text[begin] == u'.') {
        ++begin;
    }
    return text.mid(begin, at - begin);
}

bool IsAbbreviation(const QString& word) {
    const QString lower = word.toLower();
    return std::any_of(std::begin(kAbbreviations), std::end(kAbbreviations),
                       [&](const char16_t* known) { return lower == QStringView(known); });
}

// "J" of "J. K. Rowling", "A" of "U.S.A.": one capital letter after a dot or alone. "I" is the
// word, which ends sentences ("Neither did I.").
bool IsInitial(const QString& word) {
    const QString last = word.section(u'.', -1);
    return last.size() == 1 && last[0].isUpper() && last[0] != u'I';
}

// Whether the terminators text[run, runEnd), with their closers up to closersEnd, end a sentence.
bool EndsSentence(const QString& text, qsizetype run, qsizetype runEnd, qsizetype closersEnd) {
    const QStringView marks = QStringView(text).mid(run, runEnd - run);
    if (std::any_of(marks.begin(), marks.end(), IsChineseEnd)) {
        return true;
    }
    qsizetype nextAt = closersEnd;
    while (nextAt < text.size() && text[nextAt].isSpace()) {
        ++nextAt;
    }
    const bool atEnd = nextAt >= text.size();
    const QChar next = atEnd ? QChar() : text[nextAt];
    const QChar touching = runEnd < text.size() ? text[runEnd] : QChar();
    const bool strong = marks.contains(u'!') || marks.contains(u'?');
    if (!strong && (marks.size() > 1 || marks.contains(u'…'))) {
        // An ellipsis trails off inside a sentence unless a new one plainly starts.
        return atEnd || next.isUpper();
    }
    if (!strong) {
        if (touching.isDigit() || IsLatinLetter(touching)) {
            return false; // "3.5", ".5", "U.S", "www.example.org"
        }
        const QString word = WordBefore(text, run);
        if (IsAbbreviation(word) || IsInitial(word)) {
            return false;
        }
    } else if (IsLatinLetter(touching) || touching.isDigit()) {
        return false;
    }
    // A small letter continues the sentence: '"Where?" she asked.'
    return atEnd || !(IsLatinLetter(next) && next.isLower());
}

void CutParagraph(const QString& text, QStringList& sentences) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (!IsTerminator(text[i])) {
            ++i;
            continue;
        }
        qsizetype runEnd = i;
        while (runEnd < text.size() && IsTerminator(text[runEnd])) {
            ++runEnd;
        }
        qsizetype closersEnd = runEnd;
        while (closersEnd < text.size() && IsCloser(text[closersEnd])) {
            ++closersEnd;
        }
        if (EndsSentence(text, i, runEnd, closersEnd)) {
            const QString sentence = text.mid(start, closersEnd - start).trimmed();
            if (!sentence.isEmpty()) {
                sentences.append(sentence);
            }
            start = closersEnd;
        }
        i = closersEnd;
    }
    const QString rest = text.mid(start).trimmed();
    if (!rest.isEmpty()) {
        sentences.append(rest);
    }
}

} // namespace

QStringList CutIntoSentences(const QString& text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList sentences;
    QString paragraph;
    const QStringList lines = normalised.split(u'\n');
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) {
            CutParagraph(JoinLines(paragraph), sentences);
            paragraph.clear();
        } else {
            paragraph += line + u'\n';
        }
    }
    CutParagraph(JoinLines(paragraph), sentences);
    return sentences;
}

} // namespace echoloop::subtitles
