/*
 * Turns the text of an ASS or SSA script into cues in one pass over its lines. ReadAss carries two
 * things from line to line, whether it is inside [Events] and the field order last read there, so
 * a Format line governs only the Dialogue lines after it. ParseFormat finds which fields hold the
 * times, and ParseAssTime turns those fields into milliseconds. A line that does not fit is
 * skipped and the pass goes on.
 */
#include "timedtext/core/AssReader.h"

#include <QStringList>

#include "timedtext/core/CueText.h"

namespace echoloop::timedtext {

namespace {

// The field order of an [Events] section; Text is always the last field and may hold commas.
struct EventFormat {
    // Positions count from 0. A start or end of -1 makes ReadAss skip the Dialogue lines read
    // under this format.
    qsizetype fields = 10;
    qsizetype start = 1;
    qsizetype end = 2;
};

EventFormat ParseFormat(QStringView fields) {
    EventFormat format;
    const QList<QStringView> names = fields.split(u',');
    format.fields = names.size();
    format.start = format.end = -1;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QStringView name = names[i].trimmed();
        if (name.compare(u"Start", Qt::CaseInsensitive) == 0) {
            format.start = i;
        } else if (name.compare(u"End", Qt::CaseInsensitive) == 0) {
            format.end = i;
        }
    }
    // Text comes last: times found there (or nowhere) make the section unreadable.
    const qsizetype text = names.size() - 1;
    // "Start, End, Text" gives text 2, start 0 and end 1, which is kept; "Text, Start, End" puts
    // end at 2 and is refused. ReadAss stores only the fields before the last, so a time index
    // that reached text would run past its list.
    if (format.start >= text || format.end >= text) {
        format.start = format.end = -1;
    }
    return format;
}

// "h:mm:ss.cc" (hundredths); -1 when it is none.
int64_t ParseAssTime(QStringView time) {
    const QList<QStringView> parts = time.trimmed().split(u':');
    if (parts.size() != 3) {
        return -1;
    }
    const QList<QStringView> secondParts = parts[2].split(u'.');
    bool ok[4] = {};
    const int64_t hours = parts[0].toLongLong(&ok[0]);
    const int64_t minutes = parts[1].toLongLong(&ok[1]);
    const int64_t seconds = secondParts[0].toLongLong(&ok[2]);
    int64_t fractionMs = 0;
    ok[3] = true;
    if (secondParts.size() == 2) {
        const QStringView fraction = secondParts[1];
        fractionMs = fraction.toLongLong(&ok[3]);
        ok[3] = ok[3] && fraction.size() <= 3;
        // Scales by the digits written: "5" becomes 500, "50" becomes 500 and "123" stays 123.
        for (qsizetype digits = fraction.size(); digits < 3; ++digits) {
            fractionMs *= 10;
        }
    } else if (secondParts.size() > 2) {
        return -1;
    }
    if (!(ok[0] && ok[1] && ok[2] && ok[3]) || hours < 0 || minutes < 0 || seconds < 0 || fractionMs < 0) {
        return -1;
    }
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + fractionMs;
}

} // namespace

SubtitleCues ReadAss(const QString& text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    SubtitleCues cues;
    bool inEvents = false;
    EventFormat format;
    // The lines are views into normalised, which must stay alive and unchanged while the loop
    // runs.
    for (QStringView line : QStringView(normalised).split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'[')) {
            inEvents = line.compare(u"[Events]", Qt::CaseInsensitive) == 0;
            continue;
        }
        // The first colon ends the key; later ones belong to the times or the text.
        const qsizetype colon = line.indexOf(u':');
        if (!inEvents || colon < 0) {
            continue;
        }
        const QStringView key = line.first(colon).trimmed();
        const QStringView value = line.sliced(colon + 1);
        if (key.compare(u"Format", Qt::CaseInsensitive) == 0) {
            format = ParseFormat(value);
            continue;
        }
        if (key.compare(u"Dialogue", Qt::CaseInsensitive) != 0 || format.start < 0 || format.end < 0) {
            continue;
        }
        QList<QStringView> fields;
        qsizetype from = 0;
        // Cuts at the first fields - 1 commas only. With ten fields it stops after nine, leaving
        // from at the first character of Text, whose own commas stay in it.
        for (qsizetype field = 0; field + 1 < format.fields; ++field) {
            const qsizetype comma = value.indexOf(u',', from);
            if (comma < 0) {
                break;
            }
            fields.append(value.sliced(from, comma - from));
            from = comma + 1;
        }
        // Too few commas means a broken line. Passing this check also keeps format.start and
        // format.end inside the list below.
        if (fields.size() + 1 != format.fields) {
            continue;
        }
        const int64_t start = ParseAssTime(fields[format.start]);
        const int64_t end = ParseAssTime(fields[format.end]);
        if (start >= 0 && end >= 0) {
            cues.push_back({start, end, PlainTextOfAssCue(value.sliced(from).toString())});
        }
    }
    return cues;
}

} // namespace echoloop::timedtext
