#pragma once

#include <array>
#include <cstdint>

#include <QString>
#include <QVector>

#include "subtitles/core/CLyric.h"

/// How many time tags of one line are kept; further tags on the line are read and dropped.
inline constexpr int kMaxLrcTimes = 16;

/// Result codes of ParseLrcLine for header lines; n >= 0 is the number of time tags read.
inline constexpr int kLrcName = -2;
inline constexpr int kLrcTitle = -3;
inline constexpr int kLrcArtist = -4;
inline constexpr int kLrcAlbum = -5;
inline constexpr int kLrcBy = -6;
inline constexpr int kLrcOffset = -7;

/// Parses one line of LRC text (without its line ending). Returns the number of time tags read
/// (at most kMaxLrcTimes, in milliseconds in times[0..n-1]; text is what follows the last tag), or
/// one of the header codes above (text is the remaining line, or the tag's content for an unknown
/// name; for kLrcOffset times[0] holds the offset in milliseconds). Any thread.
int ParseLrcLine(QString line, QString& text, std::array<int32_t, kMaxLrcTimes>& times);

/// Reads a whole decoded LRC text: timed lines go into lyrics (ascending, one line per distinct
/// time, equal times joined), header lines are appended to header, each followed by one blank.
/// Accepts "\r\n" and "\n" endings; empty lines and lines without a tag are dropped. An offset tag
/// shifts the lines after it. hasLyrics is set when at least one timed line was read, cleared
/// otherwise. The caller empties lyrics and header first. Any thread.
void ReadLrcText(const QString& text, QVector<CLyric>& lyrics, QString& header, bool& hasLyrics);

/// A time tag "[mm:ss.xxx]" for ms milliseconds; minutes grow past two digits, negative parts are
/// written unpadded. Any thread.
QString FormatTimeTag(int32_t ms);

/// The LRC text written to a marks file: the header line, then one tagged line per lyric, every
/// line ended by "\r\n". Any thread.
QString WriteLrcText(const QString& header, const QVector<CLyric>& lyrics);
