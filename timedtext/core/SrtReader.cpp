/*
 * Reads SRT and WebVTT with one scan that looks for timing lines and ignores what stands between
 * cues, so headers, numbers and note blocks need no code of their own. ReadSrtOrVtt tries each
 * line with ParseTiming, which hands both sides of the arrow to ParseCueTime; a -1 from there
 * means the line starts no cue.
 */
#include "timedtext/core/SrtReader.h"

#include <algorithm>

#include <QStringList>

#include "timedtext/core/CueText.h"

namespace echoloop::timedtext {

namespace {

constexpr QStringView kArrow = u"-->";

struct Timing {
    int64_t startMs;
    int64_t endMs;
};

// The times of a "START --> END [settings]" line; start -1 when it is no timing line.
Timing ParseTiming(QStringView line) {
    const qsizetype arrow = line.indexOf(kArrow);
    if (arrow < 0) {
        return {-1, -1};
    }
    const QStringView after = line.sliced(arrow + kArrow.size()).trimmed();
    const qsizetype space = after.indexOf(u' ');
    const int64_t start = ParseCueTime(line.first(arrow).trimmed());
    const int64_t end = ParseCueTime(space < 0 ? after : after.first(space));
    if (start < 0 || end < 0) {
        return {-1, -1};
    }
    return {start, end};
}

bool IsAllDigits(QStringView line) {
    return !line.isEmpty() && std::all_of(line.begin(), line.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

int64_t ParseCueTime(QStringView time) {
    // Whichever of comma and dot comes last splits off the fraction; -1 means there is neither,
    // and the whole text is the clock.
    const qsizetype separator = std::max(time.lastIndexOf(u','), time.lastIndexOf(u'.'));
    const QStringView clock = separator < 0 ? time : time.first(separator);
    const QStringView fraction = separator < 0 ? QStringView() : time.sliced(separator + 1);
    const QList<QStringView> parts = clock.split(u':');
    if (parts.size() < 2 || parts.size() > 3 || fraction.size() > 3 ||
        (separator >= 0 && fraction.isEmpty())) {
        return -1;
    }
    int64_t seconds = 0;
    for (QStringView part : parts) {
        bool ok = false;
        const int64_t value = part.trimmed().toLongLong(&ok);
        // toLongLong also takes a sign, so "+5" would get through without the digit check.
        if (!ok || value < 0 || !IsAllDigits(part.trimmed())) {
            return -1;
        }
        // Folds the parts in base 60, so hours may be absent: "01:02:03" runs 1, 62, 3723 and
        // "02:03" runs 2, 123.
        seconds = seconds * 60 + value;
    }
    int64_t ms = 0;
    if (!fraction.isEmpty()) {
        if (!IsAllDigits(fraction)) {
            return -1;
        }
        ms = fraction.toLongLong();
        for (qsizetype digits = fraction.size(); digits < 3; ++digits) {
            ms *= 10;
        }
    }
    return seconds * 1000 + ms;
}

SubtitleCues ReadSrtOrVtt(const QString& text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // Left in place, the mark would cling to the first line and make a timing there unreadable.
    if (normalised.startsWith(QChar(0xFEFF))) {
        normalised.remove(0, 1);
    }
    const QStringList lines = normalised.split(u'\n');
    SubtitleCues cues;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Timing timing = ParseTiming(lines[i]);
        if (timing.startMs < 0) {
            continue;
        }
        QStringList cueLines;
        qsizetype next = i + 1;
        for (; next < lines.size() && !lines[next].trimmed().isEmpty(); ++next) {
            // A file that lost its blank lines: the next timing line (readable or not), or the
            // number right before a timing.
            if (lines[next].contains(kArrow) ||
                (IsAllDigits(lines[next].trimmed()) && next + 1 < lines.size() &&
                 ParseTiming(lines[next + 1]).startMs >= 0)) {
                break;
            }
            cueLines.append(lines[next]);
        }
        // A timing with no lines under it still gives a cue, with an empty text.
        cues.push_back({timing.startMs, timing.endMs, PlainTextOfSrtCue(cueLines.join(u'\n'))});
        // Steps back one so that the loop's ++i lands on the line that ended this cue, which may
        // itself be the next timing.
        i = next - 1;
    }
    return cues;
}

} // namespace echoloop::timedtext
