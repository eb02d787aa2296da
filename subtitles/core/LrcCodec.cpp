/*
 * Turns decoded LRC text into a time-ordered list of lyric lines and writes such a list back as
 * text. ReadLrcText splits its input at line feeds and hands each non-empty line to ParseLrcLine,
 * whose result code decides whether the line joins the header, changes the offset or yields one
 * lyric per time tag. SortedAndJoined then orders and merges what was gathered. Times are computed
 * in 64 bits and clamped to 32, so a huge number in a tag saturates instead of wrapping. The
 * offset lives for one ReadLrcText call, and nothing is kept between calls.
 */
#include "subtitles/core/LrcCodec.h"

#include <algorithm>
#include <limits>

namespace {

int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool IsSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// The C library's way of reading a number (blanks, sign, digits up to the first non-digit), but
// saturating instead of overflowing: tags come from files anyone can write.
int32_t DecimalValue(QStringView s) {
    qsizetype i = 0;
    while (i < s.size() && IsSpace(s[i])) {
        ++i;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    // One above the largest int32_t, so that a negated value can still reach -2147483648. Capping
    // after every digit keeps value * 10 far inside 64 bits, however many digits follow.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t value = 0;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        value = std::min(value * 10 + (s[i].unicode() - u'0'), kLimit);
    }
    return Saturate(negative ? -value : value);
}

// Whole seconds and fraction are read as separate integers, the fraction padded on the right to
// milliseconds: "5.25" gives 250 + 5 * 1000 = 5250.
int32_t SecondsPartMs(const QString& value) {
    if (value.isEmpty()) {
        return 0;
    }
    const qsizetype dot = value.indexOf(u'.');
    if (dot < 1) {
        return Saturate(int64_t{DecimalValue(value)} * 1000);
    }
    QString fraction = value.mid(dot + 1);
    if (fraction.size() < 3) {
        fraction = fraction.leftJustified(3, u'0');
    }
    return Saturate(int64_t{DecimalValue(fraction)} +
                    int64_t{DecimalValue(QStringView(value).left(dot))} * 1000);
}

// Digits, '+', '-', '.' and the like pass; letters and anything above '9' make the tag a name.
bool IsNameKey(const QString& key) {
    return std::any_of(key.begin(), key.end(), [](QChar c) { return c.unicode() > u'9'; });
}

// Lines in file order to ascending times, equal times joined in file order: a stable sort, so a
// file of any order reads in n log n (inserting each line in place took minutes on long files).
QVector<CLyric> SortedAndJoined(QVector<CLyric> lines) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const CLyric& a, const CLyric& b) { return a.m_time < b.m_time; });
    QVector<CLyric> joined;
    joined.reserve(lines.size());
    for (CLyric& line : lines) {
        // Sorting has made equal times adjacent, so comparing with the last joined line is enough.
        if (!joined.isEmpty() && joined.back().m_time == line.m_time) {
            joined.back().m_text += line.m_text;
        } else {
            joined.append(std::move(line));
        }
    }
    return joined;
}

// Zeros go in front of the digits, so padding a negative part would put them before its sign
// ("0-5").
QString Padded(int32_t part, int width) {
    const QString digits = QString::number(part);
    return part < 0 ? digits : digits.rightJustified(width, u'0');
}

} // namespace

// Takes tags off the front of line until one is a header or no further tag is found:
// "[00:01.50][00:03]Hi" gives 1500 and 3000 with text "Hi". text is left untouched when the first
// pass finds no tag.
int ParseLrcLine(QString line, QString& text, std::array<int32_t, kMaxLrcTimes>& times) {
    int count = 0;
    while (!line.isEmpty()) {
        const qsizetype open = line.indexOf(u'[');
        const qsizetype close = line.indexOf(u']');
        if (open < 0 || close < 0) {
            return count;
        }
        const QString tag = close > open ? line.mid(open + 1, close - open - 1) : QString();
        const qsizetype colon = tag.indexOf(u':');
        // A bracket without a key and colon belongs to the lyric: in "[00:01]a [b] c" the text
        // stays "a [b] c". A ']' standing before the '[' ends here too, through the empty tag.
        if (colon < 1) {
            return count;
        }
        const QString key = tag.left(colon).toLower().remove(u' ');
        const QString value = tag.mid(colon + 1);
        // Set before the header checks, because the known header names return the line with its
        // tag still in it.
        text = line;

        if (key == u"ti") {
            return kLrcTitle;
        }
        if (key == u"ar") {
            return kLrcArtist;
        }
        if (key == u"al") {
            return kLrcAlbum;
        }
        if (key == u"by") {
            return kLrcBy;
        }
        if (key == u"echoloop") {
            return kLrcName;
        }
        if (key == u"offset") {
            times[0] = DecimalValue(value);
            return kLrcOffset;
        }
        if (IsNameKey(key)) {
            text = tag;
            return kLrcName;
        }

        // "[01:02.5]" gives 60000 + 2500 = 62500. The product needs 64 bits, as a saturated minute
        // count times 60000 does not fit in 32.
        const int64_t ms = int64_t{DecimalValue(key)} * 60000 + SecondsPartMs(value);
        // Tags past the limit are still cut from the line below, so they never show up in the
        // lyric's text.
        if (count < kMaxLrcTimes) {
            times[count++] = Saturate(ms);
        }
        line = line.mid(close + 1);
        text = line;
    }
    return count;
}

void ReadLrcText(const QString& text, QVector<CLyric>& lyrics, QString& header, bool& hasLyrics) {
    hasLyrics = false;
    int32_t offset = 0;
    std::array<int32_t, kMaxLrcTimes> times{};
    // Lyrics already in the caller's list are sorted and joined together with the new ones.
    QVector<CLyric> timed = std::move(lyrics);
    qsizetype start = 0;
    // With <=, a text ending in a line feed gets one more pass over an empty line, which is
    // skipped; start then lies past the size and the loop ends.
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        QString line = text.mid(start, end - start);
        start = end + 1;
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        if (line.isEmpty()) {
            continue;
        }

        QString lineText;
        const int result = ParseLrcLine(line, lineText, times);
        // Relies on the codes from kLrcBy to kLrcName being consecutive, with kLrcOffset outside
        // that range.
        if (result >= kLrcBy && result <= kLrcName) {
            header += lineText + u' ';
        } else if (result == kLrcOffset) {
            offset = times[0];
        } else if (result >= 1) {
            for (int i = 0; i < result; ++i) {
                // Each tag of the line gets its own copy of the text. A positive offset moves
                // lines earlier: 2000 with offset 500 becomes 1500.
                timed.append(CLyric{Saturate(int64_t{times[i]} - offset), lineText});
            }
            hasLyrics = true;
        }
    }
    lyrics = SortedAndJoined(std::move(timed));
}

// 62500 becomes "[01:02.500]". Division truncates toward zero, so every non-zero part of a
// negative time carries the sign: -1500 becomes "[00:-1.-500]".
QString FormatTimeTag(int32_t ms) {
    const int32_t minutes = ms / 60000;
    const int32_t seconds = (ms % 60000) / 1000;
    const int32_t millis = (ms % 60000) % 1000;
    return u'[' + Padded(minutes, 2) + u':' + Padded(seconds, 2) + u'.' + Padded(millis, 3) + u']';
}

QString WriteLrcText(const QString& header, const QVector<CLyric>& lyrics) {
    // An empty header still writes its line ending; ReadLrcText skips the blank line.
    QString text = header + QStringLiteral("\r\n");
    for (const CLyric& lyric : lyrics) {
        text += FormatTimeTag(lyric.m_time) + lyric.m_text + QStringLiteral("\r\n");
    }
    return text;
}
