#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

namespace echoloop::playlist {

/// How a playlist was last sorted; stored in the settings and in the position file.
namespace SortType {
inline constexpr int None = 0;
inline constexpr int Alphabetical = 1;
inline constexpr int Numeric = 2;
} // namespace SortType

/// The number a file name is sorted by: the first run of the digits 0-9 in the name without its
/// folder and extension ("Lesson 12 part 3.mp3" -> "12"), with its leading zeros dropped ("007" ->
/// "7"); "0" when the name has no digit. Kept as digits, so runs of any length compare by value
/// instead of overflowing. Any thread.
QString NumericKey(const QString& path);

/// Orders two numeric keys by value: negative, zero or positive. Any thread.
int CompareNumericKeys(const QString& a, const QString& b);

/// Reorders paths by ascending numeric key; paths with equal keys keep their order. Any thread.
void SortNumerically(QStringList& paths);

/// Reorders paths by their full text, case aside (so by folder first, then by name), case deciding
/// only between otherwise equal texts; identical texts keep their order. Any thread.
void SortAlphabetically(QStringList& paths);

/// The entry after (or before) position in a playlist of count entries, wrapping around at either
/// end. count must be above 0. Any thread.
int32_t StepIndex(int32_t position, int32_t count, bool forward);

/// A shuffled pick among count entries (above 0) made of draw, one value of a random generator:
/// with two or more entries never avoid (the entry that just played), and each other entry from an
/// equal share of the draws; an avoid outside the entries avoids nothing. Any thread.
int32_t ShuffleIndex(uint32_t draw, int32_t count, int32_t avoid);

} // namespace echoloop::playlist
