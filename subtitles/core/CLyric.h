#pragma once

#include <cstdint>

#include <QString>
#include <QVector>

/// One line of the lyric list: a sentence's start time and its text. Copied by value.
struct CLyric {
    /// Milliseconds from the start of the audio; may be negative after an offset tag.
    int32_t m_time = 0;
    /// The line's text without its time tag; may be empty.
    QString m_text;

    bool operator==(const CLyric&) const = default;
};

/// How many lines carry a text the learner would miss; white space alone is no text.
inline int CountTexts(const QVector<CLyric>& lyrics) {
    int count = 0;
    for (const CLyric& lyric : lyrics) {
        count += lyric.m_text.trimmed().isEmpty() ? 0 : 1;
    }
    return count;
}
