/*
 * Converts resume entries to text and back, one recording to a line with tab-separated fields.
 * Reading cuts the text into lines, checks each field against its range and drops a damaged line
 * whole, while the other lines still load. Paths are escaped on writing, so a raw tab or newline
 * is always a separator and file names with odd bytes survive the round trip. The order of entries
 * is kept both ways, and it matters: when a path occurs twice, the first valid line wins.
 */
#include "resume/core/ResumeFileFormat.h"

#include <charconv>
#include <limits>
#include <map>

#include <QByteArrayView>
#include <QSet>

namespace echoloop::resume {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
// A path longer than the system allows (PATH_MAX) is no path of ours, nor a line longer than that
// path escaped at four bytes a byte.
constexpr qsizetype kLongestPath = 4096;
constexpr qsizetype kLongestLine = 4 * kLongestPath + 128;
// Fields up to the cursor; the scores are an optional eighth.
constexpr int kFieldCount = 7;
// Keeps parsed sentence numbers well inside int, which they are cast to.
constexpr int64_t kMostSentences = 1'000'000;

void AppendHexEscape(QByteArray& out, unsigned char byte) {
    out += "\\x";
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xF];
}

// How many bytes the UTF-8 sequence at i takes, or 0 when the bytes there are not valid UTF-8.
qsizetype Utf8SequenceAt(const QByteArray& bytes, qsizetype i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // The lead byte only suggests the length; a stray continuation byte (0x80 to 0xBF) gives 0,
    // and the validity check below settles the rest.
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || i + length > bytes.size()) {
        return 0;
    }
    return QByteArrayView(bytes.constData() + i, length).isValidUtf8() ? length : 0;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The whole field as a decimal integer within [low, high]; a sign, spaces or trailing bytes fail.
std::optional<int64_t> Number(QByteArrayView field, int64_t low, int64_t high) {
    int64_t value = 0;
    const char* end = field.constData() + field.size();
    // from_chars reads a leading '-', which lets modification times before 1970 through, but stops
    // at '+' or a space. Comparing stop with end rejects input such as "12a".
    const auto [stop, error] = std::from_chars(field.constData(), end, value);
    if (field.isEmpty() || error != std::errc() || stop != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// SENTENCE:BEST:LAST items separated by commas; nothing when any item is damaged.
std::optional<std::map<int, SentenceScores>> ParseScores(QByteArrayView field) {
    std::map<int, SentenceScores> scores;
    // An empty field still yields one empty item, which fails the three-part test, so a line
    // ending in a bare tab is refused.
    for (const QByteArray& item : field.toByteArray().split(',')) {
        const QList<QByteArray> parts = item.split(':');
        if (parts.size() != 3) {
            return std::nullopt;
        }
        const auto sentence = Number(parts[0], 1, kMostSentences);
        const auto best = Number(parts[1], 0, 100);
        const auto last = Number(parts[2], 0, 100);
        // The best score includes the last one, so "3:80:92" can only be damage.
        if (!sentence || !best || !last || *last > *best) {
            return std::nullopt;
        }
        // A sentence listed twice keeps its later scores.
        scores[static_cast<int>(*sentence)] = {static_cast<int>(*best), static_cast<int>(*last)};
    }
    return scores;
}

std::optional<ResumeEntry> ParseLine(QByteArrayView line) {
    if (line.size() > kLongestLine) {
        return std::nullopt;
    }
    QList<QByteArrayView> fields;
    qsizetype start = 0;
    // Runs one step past the end so that the last field is closed without a tab after it; the size
    // test comes first, so line[i] is not read there.
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == '\t') {
            fields.append(line.sliced(start, i - start));
            start = i + 1;
        }
    }
    if (fields.size() != kFieldCount && fields.size() != kFieldCount + 1) {
        return std::nullopt;
    }
    const auto path = UnescapePath(fields[0].toByteArray());
    constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
    const auto size = Number(fields[1], 0, kMax64);
    const auto mtime = Number(fields[2], std::numeric_limits<int64_t>::min(), kMax64);
    const auto sentence = Number(fields[3], 1, kMostSentences);
    const auto speed = Number(fields[4], kSlowestSpeed, kFastestSpeed);
    const auto repeat = Number(fields[5], 0, 1);
    const auto cursor = Number(fields[6], 0, std::numeric_limits<uint32_t>::max());
    // The path limit applies to the unescaped bytes, since escaping can make a path up to four
    // times as long.
    if (!path || !path->startsWith('/') || path->size() > kLongestPath || !size || !mtime || !sentence ||
        !speed || !repeat || !cursor) {
        return std::nullopt;
    }
    ResumeEntry entry;
    entry.file = {*path, *size, *mtime};
    entry.place.sentence = static_cast<int>(*sentence);
    entry.place.speed = static_cast<int>(*speed);
    entry.place.repeatMode = *repeat != 0;
    entry.place.cursor = static_cast<uint32_t>(*cursor);
    if (fields.size() > kFieldCount) {
        // Damaged scores discard the whole entry, its place included.
        auto scores = ParseScores(fields[kFieldCount]);
        if (!scores) {
            return std::nullopt;
        }
        entry.scores = std::move(*scores);
    }
    return entry;
}

} // namespace

// Valid UTF-8 stays readable, while a byte outside any valid sequence, such as a lone 0xFF,
// becomes \xFF.
QByteArray EscapePath(const QByteArray& path) {
    QByteArray out;
    out.reserve(path.size());
    for (qsizetype i = 0; i < path.size();) {
        const auto byte = static_cast<unsigned char>(path[i]);
        if (byte >= 0x80) {
            const qsizetype length = Utf8SequenceAt(path, i);
            if (length == 0) {
                AppendHexEscape(out, byte);
                // Moves on by one byte only, so a valid sequence right after the bad byte is still
                // recognised.
                ++i;
            } else {
                out.append(path.constData() + i, length);
                i += length;
            }
            continue;
        }
        switch (byte) {
        // Without doubling, a name holding a backslash followed by "t" would be read back as a
        // tab.
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                AppendHexEscape(out, byte);
            } else {
                out += char(byte);
            }
        }
        ++i;
    }
    return out;
}

// Reverses EscapePath and gives nothing on an unknown or cut-off escape, rather than a path that
// names some other file.
std::optional<QByteArray> UnescapePath(const QByteArray& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // EscapePath writes no raw control bytes, so one found here means damage.
        if (byte < 0x20 || byte == 0x7F) {
            return std::nullopt;
        }
        if (byte != '\\') {
            out += char(byte);
            continue;
        }
        if (++i >= text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 'x': {
            // A digit beyond the end counts as invalid, so a text ending in "\x4" is refused.
            const int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
            // \x00 is refused because a path cannot contain NUL.
            if (high < 0 || low < 0 || (high == 0 && low == 0)) {
                return std::nullopt;
            }
            // "\x41" gives 4 * 16 + 1 = 65, the letter A. The index then skips both digits, and
            // the loop's own step leaves the last one.
            out += char(high * 16 + low);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

std::vector<ResumeEntry> ParseResumeFile(const QByteArray& bytes) {
    std::vector<ResumeEntry> entries;
    QSet<QByteArray> paths;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            end = bytes.size();
        }
        QByteArrayView line(bytes.constData() + start, end - start);
        // Moved on before the line is examined, so skipped lines cannot stall the loop.
        start = end + 1;
        // A file that passed through an editor with DOS line ends still reads.
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        auto entry = ParseLine(line);
        // Only a line that parsed claims its path, so an intact later line still counts after a
        // damaged one.
        if (entry && !paths.contains(entry->file.path)) {
            // The path must be recorded before the entry is moved from.
            paths.insert(entry->file.path);
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

QByteArray FormatResumeFile(const std::vector<ResumeEntry>& entries) {
    QByteArray out = "# echoloop: where each recording was left, most recent first (format 1)\n"
                     "# path\tsize\tmtime-ns\tsentence\tspeed\trepeat\tcursor\t[sentence:best:last,...]\n";
    for (const ResumeEntry& entry : entries) {
        out += EscapePath(entry.file.path);
        // This order must match the field indices 1 to 6 in ParseLine.
        for (const int64_t value :
             {entry.file.size, entry.file.mtimeNs, int64_t(entry.place.sentence), int64_t(entry.place.speed),
              int64_t(entry.place.repeatMode ? 1 : 0), int64_t(entry.place.cursor)}) {
            out += '\t';
            out += QByteArray::number(value);
        }
        // The eighth field is left out when there are no scores, because ParseScores rejects an
        // empty one. Sentence 3 with best 80 and last 75 is written as "3:80:75".
        if (!entry.scores.empty()) {
            QList<QByteArray> items;
            for (const auto& [sentence, scores] : entry.scores) {
                items << QByteArray::number(sentence) + ':' + QByteArray::number(scores.best) + ':' +
                             QByteArray::number(scores.last);
            }
            out += '\t' + items.join(',');
        }
        out += '\n';
    }
    return out;
}

} // namespace echoloop::resume
