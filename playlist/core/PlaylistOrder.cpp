#include "playlist/core/PlaylistOrder.h"

#include <algorithm>

namespace echoloop::playlist {

namespace {

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The name without folder and extension; empty when the last dot is not inside the name.
QStringView BaseName(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0 || dot < slash) {
        return {};
    }
    return QStringView(path).mid(slash + 1, dot - slash - 1);
}

} // namespace

QString NumericKey(const QString& path) {
    const QStringView base = BaseName(path);
    qsizetype start = 0;
    while (start < base.size() && !IsAsciiDigit(base[start])) {
        ++start;
    }
    qsizetype end = start;
    while (end < base.size() && IsAsciiDigit(base[end])) {
        ++end;
    }
    while (start + 1 < end && base[start] == u'0') {
        ++start;
    }
    return start < end ? base.mid(start, end - start).toString() : QStringLiteral("0");
}

int CompareNumericKeys(const QString& a, const QString& b) {
    // Without leading zeros, the longer run of digits is the larger number.
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return a.compare(b);
}

void SortNumerically(QStringList& paths) {
    QList<std::pair<QString, QString>> keyed;
    keyed.reserve(paths.size());
    for (const QString& path : paths) {
        keyed.append({NumericKey(path), path});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return CompareNumericKeys(a.first, b.first) < 0; });
    for (qsizetype i = 0; i < keyed.size(); ++i) {
        paths[i] = keyed[i].second;
    }
}

void SortAlphabetically(QStringList& paths) {
    std::stable_sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.compare(b) < 0;
    });
}

int32_t StepIndex(int32_t position, int32_t count, bool forward) {
    if (position < 0 || position >= count) {
        // A position left behind by edits in the dialog: start again from the near end.
        return forward ? 0 : count - 1;
    }
    if (forward) {
        return position + 1 >= count ? 0 : position + 1;
    }
    return position - 1 < 0 ? count - 1 : position - 1;
}

int32_t ShuffleIndex(uint32_t draw, int32_t count, int32_t avoid) {
    if (count <= 1) {
        return 0;
    }
    if (avoid < 0 || avoid >= count) {
        return static_cast<int32_t>(draw % static_cast<uint32_t>(count));
    }
    // One of the others: a pick among count - 1 that steps over the avoided entry.
    const auto pick = static_cast<int32_t>(draw % static_cast<uint32_t>(count - 1));
    return pick >= avoid ? pick + 1 : pick;
}

} // namespace echoloop::playlist
